#include "scenes/BoatScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/RewardScreens.h"
#include "shell/SceneSwitcher.h"
#include "ui/MenuWidgets.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

void Picture(engine::Transform& parent, const char* name, const char* sprite, Vector2 anchor, Vector2 offset,
             float size) {
  widgets::Element(name, parent, anchor, offset, {size, size}).AddComponent<engine::Image>().sprite = sprite;
}

void BuildScenery(engine::Transform& root) {
  widgets::Fill("Sky", root, Color{0.53f, 0.81f, 0.98f, 1.0f});
  widgets::Element("Sea", root, {0.5f, 0.0f}, {}, {1080.0f, 860.0f})
      .AddComponent<engine::Image>()
      .SetColor(Color{0.05f, 0.45f, 0.68f, 1.0f});
  Picture(root, "Sun", "scene_sun", {1.0f, 1.0f}, {-90.0f, -330.0f}, 200.0f);
  Picture(root, "Cloud", "scene_cloud", {0.0f, 1.0f}, {90.0f, -420.0f}, 180.0f);
  Picture(root, "Cloud2", "scene_cloud", {0.5f, 1.0f}, {60.0f, -560.0f}, 130.0f);
  Picture(root, "Gull", "scene_gull", {0.3f, 1.0f}, {0.0f, -660.0f}, 90.0f);
  Picture(root, "Island", "scene_island", {0.85f, 0.0f}, {0.0f, 840.0f}, 170.0f);
  Picture(root, "Boat", "boat_motorboat", {0.5f, 0.0f}, {0.0f, 720.0f}, 360.0f);
  for (int i = 0; i < 4; ++i)
    Picture(root, "Wave", "scene_wave", {0.125f + 0.25f * static_cast<float>(i), 0.0f}, {0.0f, 560.0f}, 110.0f);
}

}  // namespace

void BuildBoatScene(GameSetup& /*setup*/) {
  auto& switcher = engine::CreateGameObject("SceneSwitcher").AddComponent<SceneSwitcher>();

  engine::GameObject& canvas = widgets::Canvas("Canvas");
  engine::Transform& root = canvas.transform();
  BuildScenery(root);

  engine::Ref<SceneSwitcher> travel(switcher);
  widgets::Button("DiveButton", root, {0.5f, 0.0f}, {-250.0f, 220.0f}, {440.0f, 160.0f}, "boat_dive", [travel] {
    if (travel) travel.Get()->LoadDiveWithInterstitial();
  });
  widgets::Button("BarButton", root, {0.5f, 0.0f}, {250.0f, 220.0f}, {440.0f, 160.0f}, "boat_to_bar", [travel] {
    if (travel) travel.Get()->LoadSushiScene();
  });
  BuildRewardScreens(root);
}

}  // namespace game
