/*
 * Builds a canvas that survives scene changes and, each frame, matches a banner to whether saving
 * is failing. Create wires the view to engine::SaveStatus through two callbacks and adds a notice
 * if it is given a problem to show. Update polls those callbacks, so nothing has to tell the view
 * when saving breaks or recovers.
 */
#include "shell/SaveStatusView.h"

#include "engine/prefs/SaveStatus.h"
#include "engine/ui/Image.h"
#include "ui/ClosablePanel.h"
#include "ui/MenuWidgets.h"

namespace game {
namespace {

using engine::Color;

constexpr int kAboveScreens = 900;

void BuildNotice(engine::Transform& root, const std::string& problem) {
  engine::GameObject& dimmer = widgets::Fill("SaveNotice", root, Color{0.0f, 0.0f, 0.0f, 0.6f});
  // With no _close set, the back key hides the dimmer and with it the whole notice, as the OK
  // button does.
  dimmer.AddComponent<ClosablePanel>();
  engine::GameObject& window = widgets::Element("Window", dimmer.transform(), {0.5f, 0.5f}, {}, {900.0f, 760.0f});
  auto& frame = window.AddComponent<engine::Image>();
  frame.sprite = "ui_rounded";
  frame.SetColor(Color{0.06f, 0.24f, 0.38f, 1.0f});
  widgets::LocalizedLabel("Title", window.transform(), {0.5f, 1.0f}, {0.0f, -50.0f}, {820.0f, 100.0f},
                          "save_notice_title", 52.0f);
  widgets::Label("Problem", window.transform(), {0.5f, 1.0f}, {0.0f, -170.0f}, {800.0f, 400.0f}, problem, 36.0f,
                 engine::Alignment::Top);
  // The button's callback holds a Ref rather than a plain reference, so a click after the dimmer
  // is gone does nothing.
  engine::Ref<engine::GameObject> self(dimmer);
  widgets::Button("OkButton", window.transform(), {0.5f, 0.0f}, {0.0f, 60.0f}, {300.0f, 120.0f}, "ok", [self] {
    if (self) self.Get()->SetActive(false);
  });
}

}  // namespace

SaveStatusView& SaveStatusView::Create(const std::optional<std::string>& openProblem) {
  engine::GameObject& canvas = widgets::Canvas("SaveStatus", kAboveScreens);
  canvas.DontDestroyOnLoad();
  auto& view = canvas.AddComponent<SaveStatusView>();
  view._savesFailing = [] { return engine::SaveStatus::SavesFailing().has_value(); };
  view._saveError = []() -> std::optional<std::string> {
    const auto failing = engine::SaveStatus::SavesFailing();
    if (!failing) return std::nullopt;
    return failing->reason;
  };

  engine::GameObject& banner =
      widgets::Element("SaveBanner", canvas.transform(), {0.5f, 1.0f}, {0.0f, -160.0f}, {1040.0f, 120.0f});
  auto& strip = banner.AddComponent<engine::Image>();
  strip.sprite = "ui_rounded";
  strip.SetColor(Color{0.75f, 0.18f, 0.16f, 0.92f});
  // The banner only informs: taps reach the game below it.
  strip.raycastTarget = false;
  view._banner = banner;
  view._bannerText = widgets::Label("Text", banner.transform(), {0.5f, 0.5f}, {}, {1000.0f, 110.0f},
                                    widgets::Tr("saves_failing"), 32.0f);
  banner.SetActive(false);

  if (openProblem) BuildNotice(canvas.transform(), *openProblem);
  return view;
}

void SaveStatusView::Update() {
  engine::GameObject* banner = _banner.Get();
  // Without a live banner or a failure test there is nothing to show, so the frame is skipped.
  if (!banner || !_savesFailing) return;
  const bool failing = _savesFailing();
  // The text is put together only on the step from hidden to shown, and from the plain translation
  // each time, so reasons from earlier failures do not pile up.
  if (failing && !banner->activeSelf()) {
    std::string text = widgets::Tr("saves_failing");
    if (_saveError)
      if (const auto error = _saveError()) text += "\n" + *error;
    if (engine::Text* label = _bannerText.Get()) label->SetText(text);
  }
  if (failing != banner->activeSelf()) banner->SetActive(failing);
}

}  // namespace game
