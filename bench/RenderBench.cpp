/*
 * Times whole frames drawn into an offscreen target, for a synthetic busy scene and for the sprite
 * gallery. Both set up the runtime, SDL, the target and the renderer in that order, then choose
 * the resolution and sprite table, build the scene and step the runtime one frame before drawing.
 * Resolution, render scale and sprite table are set through static calls rather than on the
 * renderer. Each timed draw is followed by reading one pixel, so the result is used.
 */
#include "app/GalleryScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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
#include "BusyFrameScene.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using busy::kHeight;
using busy::kWidth;

// The busy frame with the software renderer (the scene of BusyFrameScene.h; the bare
// SDL program drawing the same pixels is BM_BusyFrameBareSdl). The argument is the
// render scale in percent.
void BM_BusyFrameSoftware(benchmark::State& state) {
  // These four locals are destroyed in reverse, so the renderer goes before the target it draws
  // to, and the target before SDL.
  test::TestRuntime engine;
  engine::SdlSystem sdl(engine::SdlSystem::Video::Offscreen);
  engine::OffscreenTarget target(kWidth, kHeight);
  engine::Renderer renderer(target.renderer());
  engine::Screen::SetResolution(kWidth, kHeight);
  // The argument is a whole percentage: 50 becomes a scale of 0.5.
  engine::QualitySettings::SetRenderScale(static_cast<float>(state.range(0)) / 100.0f);
  engine::SpriteTable::SetCurrent(engine::SpriteTable::LoadFromText(busy::kSpriteTable, "sprites.json"));

  engine::GameObject& cameraObject = engine::CreateGameObject("Camera");
  cameraObject.tag = engine::Camera::kMainCameraTag;
  cameraObject.transform().SetPosition({0.0f, 0.0f, busy::kCameraZ});
  cameraObject.AddComponent<engine::Camera>().SetFieldOfView(busy::kFieldOfView);

  for (int i = 0; i < busy::kSprites; ++i) {
    engine::GameObject& object = engine::CreateGameObject("Sprite");
    const busy::Point p = busy::SpritePosition(i);
    object.transform().SetPosition({p.x, p.y, p.z});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = busy::SpriteName(i);
    sprite.size = {busy::kSpriteSize, busy::kSpriteSize};
    sprite.flipX = busy::SpriteFlipped(i);
  }
  for (int r = 0; r < busy::kRopes; ++r) {
    auto& line = engine::CreateGameObject("Rope").AddComponent<engine::LineRenderer>();
    std::vector<engine::Vector3> points;
    // The bound is inclusive because n segments need n + 1 points.
    for (int k = 0; k <= busy::kRopeSegments; ++k) {
      const busy::Point p = busy::RopePoint(r, k);
      points.emplace_back(p.x, p.y, p.z);
    }
    line.SetPositions(points);
    line.startWidth = busy::kRopeStartWidth;
    line.endWidth = busy::kRopeEndWidth;
  }

  engine::GameObject& canvasObject = engine::CreateUIObject("Canvas", nullptr);
  canvasObject.AddComponent<engine::Canvas>();
  for (int i = 0; i < busy::kElements; ++i) {
    engine::GameObject& element = engine::CreateUIObject("Element", &canvasObject.transform());
    // The cast is unchecked and relies on CreateUIObject giving its objects a RectTransform; a
    // plain CreateGameObject would not do here.
    auto& rect = static_cast<engine::RectTransform&>(element.transform());
    // With anchors and pivot all at (0, 0), the position below is that corner of the element,
    // measured from the same corner of the canvas.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition({busy::ElementX(i), busy::ElementY(i)});
    rect.SetSizeDelta({busy::kElementWidth, busy::kElementHeight});
    auto& image = element.AddComponent<engine::Image>();
    // The same test picks sprite and type, so sushi is drawn Simple and tile Sliced.
    image.sprite = busy::ElementShowsEmoji(i) ? "sushi" : "tile";
    image.type = busy::ElementShowsEmoji(i) ? engine::ImageType::Simple : engine::ImageType::Sliced;
    engine::GameObject& label = engine::CreateUIObject("Label", &element.transform());
    auto& labelRect = static_cast<engine::RectTransform&>(label.transform());
    // Anchors spanning 0 to 1 with a size delta of zero make the label exactly as large as its
    // element, so the centred text sits in its middle.
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Gold " + busy::LabelNumber(i) + " <color=" + busy::kLabelAccent + ">×2</color>");
    text.fontSize = busy::kLabelFontSize;
    text.alignment = engine::Alignment::Center;
  }
  // One step and one untimed draw come first, which keeps one-time work of the first frame out of
  // the loop.
  engine.StepFrames(1);
  renderer.DrawFrame();
  for (auto _ : state) {
    renderer.DrawFrame();
    benchmark::DoNotOptimize(target.PixelAt(0, 0));
  }
}
BENCHMARK(BM_BusyFrameSoftware)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

// The developer gallery (every sprite of the game's table, the UI kinds, a rope and a
// vignette) drawn at the default window size: the first frame after the scene has
// loaded, against a steady frame. Loading builds the images (the renderer's warm-up),
// so the first frame should cost about what any other does.
struct Gallery {
  Gallery() {
    engine::Screen::SetResolution(kWidth, kHeight);
    const std::filesystem::path sprites = std::filesystem::path(REEFBAR_DATA_DIR) / "sprites.json";
    engine::SpriteTable::SetCurrent(engine::SpriteTable::Load(sprites));
    const std::vector<std::string> names = app::ReadSpriteNames(sprites);
    // The list is captured by copy, so the registered builder does not depend on this
    // constructor's local variable.
    engine::SceneManager::Register(0, "Gallery", [names](engine::Scene&) { app::BuildGalleryScene(names); });
    // The renderer member already exists when this body runs, so its warm-up can happen during the
    // load. Loading earlier would leave that work to the first drawn frame.
    engine.runtime().LoadSceneNow(0);
    engine.StepFrames(1);
  }
  void Draw() {
    renderer.DrawFrame();
    benchmark::DoNotOptimize(target.PixelAt(0, 0));
  }

  // The Runtime first: a new one forgets the scene-load listeners made before it.
  test::TestRuntime engine;
  // Members are built in the order declared: the target needs SDL running, and the renderer takes
  // the target's handle.
  engine::SdlSystem sdl{engine::SdlSystem::Video::Offscreen};
  engine::OffscreenTarget target{kWidth, kHeight};
  engine::Renderer renderer{target.renderer()};
};

// Only a fresh Gallery has a first frame, so each iteration builds one. Building and destroying
// both happen with the timer paused; the explicit reset keeps the destructor out of the timed
// part.
void BM_GalleryFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto gallery = std::make_unique<Gallery>();
    state.ResumeTiming();
    gallery->Draw();
    state.PauseTiming();
    gallery.reset();
    state.ResumeTiming();
  }
}
// The count is fixed because the library otherwise repeats until enough timed work adds up, and
// each repeat here carries a long untimed build.
BENCHMARK(BM_GalleryFirstFrame)->Iterations(8)->Unit(benchmark::kMillisecond);

// The draw before the loop uses up the first frame, so the loop sees only later ones.
void BM_GallerySteadyFrame(benchmark::State& state) {
  Gallery gallery;
  gallery.Draw();
  for (auto _ : state) gallery.Draw();
}
BENCHMARK(BM_GallerySteadyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
