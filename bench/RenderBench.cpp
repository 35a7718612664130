#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/QualitySettings.h"
#include "engine/media/Screen.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/SpriteTable.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A busy frame with the software renderer at the default window size: 300 sprites
// (emoji and shapes over several depths), 3 ropes, 60 UI elements with labels. The
// argument is the render scale in percent.
void BM_BusyFrameSoftware(benchmark::State& state) {
  test::TestRuntime engine;
  engine::SdlSystem sdl(engine::SdlSystem::Video::Offscreen);
  engine::OffscreenTarget target(kWidth, kHeight);
  engine::Renderer renderer(target.renderer());
  engine::Screen::SetResolution(kWidth, kHeight);
  engine::QualitySettings::SetRenderScale(static_cast<float>(state.range(0)) / 100.0f);
  engine::SpriteTable::SetCurrent(engine::SpriteTable::LoadFromText(
      R"({"sprites": {"fish": {"emoji": "🐟"}, "crab": {"emoji": "🦀"}, "sushi": {"emoji": "🍣"},
                      "bubble": {"shape": "circle", "color": "#CCEEFF"},
                      "tile": {"shape": "roundedRect", "color": "#446688"},
                      "ring": {"shape": "ring", "color": "#FFFFFF"}}})",
      "sprites.json"));

  engine::GameObject& cameraObject = engine::CreateGameObject("Camera");
  cameraObject.tag = engine::Camera::kMainCameraTag;
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject.AddComponent<engine::Camera>().SetFieldOfView(60.0f);

  const char* sprites[] = {"fish", "crab", "sushi", "bubble", "tile", "ring"};
  for (int i = 0; i < 300; ++i) {
    engine::GameObject& object = engine::CreateGameObject("Sprite");
    const float t = static_cast<float>(i);
    object.transform().SetPosition({std::sin(t * 1.7f) * 4.0f, std::cos(t * 0.9f) * 7.0f, static_cast<float>(i % 4) * 3.0f});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = sprites[i % 6];
    sprite.size = {1.2f, 1.2f};
    sprite.flipX = i % 2 == 0;
  }
  for (int r = 0; r < 3; ++r) {
    auto& line = engine::CreateGameObject("Rope").AddComponent<engine::LineRenderer>();
    std::vector<engine::Vector3> points;
    for (int k = 0; k <= 32; ++k)
      points.emplace_back(-4.0f + 0.25f * static_cast<float>(k), static_cast<float>(r) * 2.0f - 2.0f + std::sin(static_cast<float>(k) * 0.5f), 0.0f);
    line.SetPositions(points);
    line.startWidth = 0.1f;
    line.endWidth = 0.04f;
  }

  engine::GameObject& canvasObject = engine::CreateUIObject("Canvas", nullptr);
  canvasObject.AddComponent<engine::Canvas>();
  for (int i = 0; i < 60; ++i) {
    engine::GameObject& element = engine::CreateUIObject("Element", &canvasObject.transform());
    auto& rect = static_cast<engine::RectTransform&>(element.transform());
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition({40.0f + static_cast<float>(i % 4) * 250.0f, 40.0f + static_cast<float>(i / 4) * 120.0f});
    rect.SetSizeDelta({230.0f, 100.0f});
    auto& image = element.AddComponent<engine::Image>();
    image.sprite = i % 3 == 0 ? "sushi" : "tile";
    image.type = i % 3 == 0 ? engine::ImageType::Simple : engine::ImageType::Sliced;
    engine::GameObject& label = engine::CreateUIObject("Label", &element.transform());
    auto& labelRect = static_cast<engine::RectTransform&>(label.transform());
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Gold " + std::to_string(i * 37) + " <color=#FFD24A>×2</color>");
    text.fontSize = 30.0f;
    text.alignment = engine::Alignment::Center;
  }
  engine.StepFrames(1);
  renderer.DrawFrame();
  for (auto _ : state) {
    renderer.DrawFrame();
    benchmark::DoNotOptimize(target.PixelAt(0, 0));
  }
}
BENCHMARK(BM_BusyFrameSoftware)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
