/*
 * Builds a full-screen error page from menu widgets on its own canvas and remembers it as the
 * current one. The page depends on no prefab or scene content, so it can be shown when a scene
 * failed to build.
 */
#include "shell/BootErrorScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ProcessWide.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"
#include "ui/MenuWidgets.h"

namespace game {
namespace {

// A Ref does not own the screen, so it does not keep it alive once its scene goes away.
engine::Ref<BootErrorScreen> sCurrent;
const engine::ProcessWideReset sReset{[] { sCurrent = {}; }};
// The canvas order, meant to exceed that of the other canvases so the page covers them.
constexpr int kOnTop = 1000;

}  // namespace

BootErrorScreen* BootErrorScreen::Current() { return sCurrent.Get(); }

BootErrorScreen& BootErrorScreen::Show(const std::string& problem, const std::string& titleKey) {
  engine::GameObject& canvas = widgets::Canvas("BootError", kOnTop);
  engine::Transform& root = canvas.transform();
  widgets::Fill("Background", root, engine::Color{0.06f, 0.08f, 0.14f, 1.0f});
  widgets::Element("Warning", root, {0.5f, 1.0f}, {0.0f, -240.0f}, {200.0f, 200.0f})
      .AddComponent<engine::Image>()
      .sprite = "ui_warning";
  // The title is passed as a translation key, whereas the problem below is shown as given, so
  // callers must translate it themselves.
  widgets::LocalizedLabel("Title", root, {0.5f, 1.0f}, {0.0f, -520.0f}, {960.0f, 140.0f}, titleKey, 64.0f);
  engine::Text& message =
      widgets::Label("Problem", root, {0.5f, 1.0f}, {0.0f, -700.0f}, {940.0f, 700.0f}, problem, 40.0f, engine::Alignment::Top);
  message.SetColor(engine::Color{0.85f, 0.9f, 1.0f, 1.0f});
  widgets::Button("QuitButton", root, {0.5f, 0.0f}, {0.0f, 220.0f}, {420.0f, 140.0f}, "quit",
                  [] { engine::Application::Quit(); });
  auto& screen = canvas.AddComponent<BootErrorScreen>();
  screen._problem = problem;
  // The latest call wins: a second Show builds another page and makes that one current.
  sCurrent = engine::Ref<BootErrorScreen>(screen);
  return screen;
}

}  // namespace game
