#include "scenes/BarScene.h"

#include "bar/DishStorage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/InGameTimeManager.h"
#include "shell/SceneSwitcher.h"
#include "ui/MenuWidgets.h"

namespace game {
namespace {

using engine::Color;

}  // namespace

void BuildBarScene(GameSetup& /*setup*/) {
  engine::GameObject& bar = engine::CreateGameObject("SushiBar");
  auto& switcher = bar.AddComponent<SceneSwitcher>();
  auto& dishes = bar.AddComponent<DishStorage>();
  // A new evening empties the evening menu.
  InGameTimeManager::OnGameTimeChanged.Bind(engine::Ref<DishStorage>(dishes), &DishStorage::OnGameTimeChanged)
      .Release();

  engine::GameObject& canvas = widgets::Canvas("Canvas");
  engine::Transform& root = canvas.transform();
  widgets::Fill("EveningSky", root, Color{0.16f, 0.10f, 0.28f, 1.0f});
  widgets::Element("Floor", root, {0.5f, 0.0f}, {}, {1080.0f, 700.0f})
      .AddComponent<engine::Image>()
      .SetColor(Color{0.36f, 0.22f, 0.14f, 1.0f});
  widgets::Element("Bar", root, {0.5f, 0.5f}, {0.0f, 60.0f}, {420.0f, 420.0f}).AddComponent<engine::Image>().sprite =
      "scene_sushi_bar";
  widgets::Element("Lantern", root, {0.2f, 0.5f}, {0.0f, 300.0f}, {140.0f, 140.0f})
      .AddComponent<engine::Image>()
      .sprite = "scene_bar_lantern";
  widgets::Element("Lantern2", root, {0.8f, 0.5f}, {0.0f, 300.0f}, {140.0f, 140.0f})
      .AddComponent<engine::Image>()
      .sprite = "scene_bar_lantern";
  widgets::LocalizedLabel("Title", root, {0.5f, 1.0f}, {0.0f, -140.0f}, {1000.0f, 120.0f}, "bar_title", 72.0f);

  engine::Ref<SceneSwitcher> exit(switcher);
  widgets::Button("CloseBarButton", root, {0.5f, 0.0f}, {0.0f, 320.0f}, {560.0f, 150.0f}, "bar_close", [exit] {
    if (!exit) return;
    // The evening is over: the next day's morning on the boat.
    exit.Get()->IterateTime();
    exit.Get()->LoadBoatScene(true);
  });
}

}  // namespace game
