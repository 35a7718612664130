#include "scenes/DiveScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/SceneSwitcher.h"
#include "ui/MenuWidgets.h"

#include <string>

namespace game {
namespace {

using engine::Color;

void Decor(engine::Transform& parent, const char* name, const char* sprite, engine::Vector2 anchor,
           engine::Vector2 offset, float size) {
  widgets::Element(name, parent, anchor, offset, {size, size}).AddComponent<engine::Image>().sprite = sprite;
}

}  // namespace

void BuildDiveScene(GameSetup& /*setup*/) {
  auto& switcher = engine::CreateGameObject("SceneSwitcher").AddComponent<SceneSwitcher>();

  engine::GameObject& canvas = widgets::Canvas("Canvas");
  engine::Transform& root = canvas.transform();
  widgets::Fill("Water", root, Color{0.03f, 0.28f, 0.45f, 1.0f});
  engine::GameObject& deep = widgets::Element("Deep", root, {0.5f, 0.0f}, {}, {1080.0f, 800.0f});
  deep.AddComponent<engine::Image>().SetColor(Color{0.02f, 0.14f, 0.28f, 1.0f});
  Decor(root, "Coral", "scene_coral", {0.2f, 0.0f}, {0.0f, 80.0f}, 260.0f);
  Decor(root, "Coral2", "scene_coral", {0.85f, 0.0f}, {0.0f, 60.0f}, 200.0f);
  Decor(root, "Diver", "scene_diver", {0.5f, 0.5f}, {0.0f, 120.0f}, 240.0f);
  Decor(root, "Bubble", "scene_bubble", {0.5f, 0.5f}, {60.0f, 320.0f}, 60.0f);
  widgets::LocalizedLabel("Title", root, {0.5f, 1.0f}, {0.0f, -140.0f}, {1000.0f, 120.0f}, "dive_title", 72.0f);
  widgets::Label("SpawnPoint", root, {0.5f, 1.0f}, {0.0f, -260.0f}, {1000.0f, 80.0f},
                 widgets::Tr("dive_spot") + " " + std::to_string(SceneSwitcher::SpawnPoint() + 1), 44.0f);

  engine::Ref<SceneSwitcher> exit(switcher);
  widgets::Button("SurfaceButton", root, {0.5f, 0.0f}, {0.0f, 320.0f}, {520.0f, 150.0f}, "dive_surface", [exit] {
    if (exit) exit.Get()->ExtractSafely();
  });
}

}  // namespace game
