/*
 * Draws one mixed scene twice, through a software target and through a real window's accelerated
 * renderer, and compares the two frames pixel by pixel. Set-up skips the case unless an
 * accelerated window of the exact size is available. The scene is built and stepped once, then
 * each renderer draws that same state, so differences come from the drawing path and not from the
 * scene. Small rounding differences are allowed, both per pixel and on average.
 */
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Screen.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/SpriteTable.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RuntimeFixture.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

// The window's default (accelerated) renderer and the headless software one draw the
// same frame: both only copy the same cached images to the same whole pixels.
class RendererPathsTest : public test::RuntimeTest {
 protected:
  // A skip returns from here at once and the case's body does not run, but TearDown still does;
  // pointers left empty by an early skip reset harmlessly.
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    // The GL driver SDL loads keeps allocations past its unloading, which the leak
    // checker cannot trace back to anything; the normal build runs this comparison.
    GTEST_SKIP() << "GL driver under the address sanitizer";
#endif
    _sdl = std::make_unique<engine::SdlSystem>(engine::SdlSystem::Video::Offscreen);
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    try {
      // A machine that cannot open the window makes the constructor throw, which counts as a
      // reason to skip and not as a failure.
      _window = std::make_unique<engine::Window>(settings);
    } catch (const std::exception& error) {
      GTEST_SKIP() << "no window: " << error.what();
    }
    // Zeroed first, so if the query fails the flags read as not accelerated and the case is
    // skipped.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_window->renderer(), &info);
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) GTEST_SKIP() << "no accelerated renderer here";
    // A scaled display can give a window more pixels than its nominal size; the frames would then
    // no longer line up index by index.
    const engine::PixelSize drawable = _window->drawableSize();
    if (drawable.width != kWidth || drawable.height != kHeight) GTEST_SKIP() << "window drawn at another size";
    engine::Screen::SetResolution(kWidth, kHeight);
    engine::SpriteTable::SetCurrent(engine::SpriteTable::LoadFromText(
        R"({"sprites": {"fish": {"emoji": "🐟"}, "bubble": {"shape": "circle", "color": "#CCEEFF"},
                        "ring": {"shape": "ring", "color": "#FFAA00"},
                        "tile": {"shape": "roundedRect", "color": "#446688"}}})",
        "sprites.json"));
  }
  void TearDown() override {
    // The window goes while SDL is still running.
    _window.reset();
    _sdl.reset();
  }

  void BuildScene() {
    engine::GameObject& cameraObject = engine::CreateGameObject("Camera");
    cameraObject.tag = engine::Camera::kMainCameraTag;
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().SetFieldOfView(60.0f);
    const char* sprites[] = {"fish", "bubble", "ring", "tile"};
    // Three columns by four rows, with sprite, depth and flip cycling at different rates so that
    // they mix. For i = 7: column 1, row 2, position (0, 0.4), z 2, the "tile" sprite, not
    // flipped.
    for (int i = 0; i < 12; ++i) {
      engine::GameObject& object = engine::CreateGameObject("Sprite");
      object.transform().SetPosition({static_cast<float>(i % 3) * 1.6f - 1.6f, static_cast<float>(i / 3) * 1.5f - 2.6f,
                                      static_cast<float>(i % 2) * 2.0f});
      auto& sprite = object.AddComponent<engine::SpriteRenderer>();
      sprite.sprite = sprites[i % 4];
      sprite.size = {1.1f, 1.1f};
      sprite.flipX = i % 3 == 0;
    }
    auto& rope = engine::CreateGameObject("Rope").AddComponent<engine::LineRenderer>();
    const std::vector<engine::Vector3> points{{-2.0f, -3.5f, 0.0f}, {0.0f, -3.0f, 0.0f}, {2.0f, -3.6f, 0.0f}};
    rope.SetPositions(points);

    engine::GameObject& canvasObject = engine::CreateUIObject("Canvas", nullptr);
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& panel = engine::CreateUIObject("Panel", &canvasObject.transform());
    auto& rect = static_cast<engine::RectTransform&>(panel.transform());
    // Anchors and pivot are all at the top left. Canvas y points up, so the offset of -60 moves
    // the panel down from the top edge.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetAnchoredPosition({60.0f, -60.0f});
    rect.SetSizeDelta({600.0f, 220.0f});
    auto& image = panel.AddComponent<engine::Image>();
    image.sprite = "tile";
    image.type = engine::ImageType::Sliced;
    engine::GameObject& label = engine::CreateUIObject("Label", &panel.transform());
    auto& labelRect = static_cast<engine::RectTransform&>(label.transform());
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto& text = label.AddComponent<engine::Text>();
    // Plain text, a colour tag and an emoji in one label bring both the text and the emoji glyphs
    // into the comparison.
    text.SetText("Reef <color=#FFD24A>gold</color> 🍣");
    text.fontSize = 60.0f;
    text.alignment = engine::Alignment::Center;
    // Stepped once here and not in Frame, so both renderers draw an unchanged scene.
    StepFrames(1);
  }

  // The frame `renderer` draws, as ARGB8888 pixels.
  static std::vector<std::uint32_t> Frame(SDL_Renderer* target) {
    // A new renderer for each target, because SDL textures can be used only with the SDL renderer
    // that made them.
    engine::Renderer renderer(target);
    renderer.DrawFrame();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth * kHeight));
    // The row pitch is given in bytes: four per pixel with no padding, so the buffer holds exactly
    // one frame.
    SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    return pixels;
  }

  std::unique_ptr<engine::SdlSystem> _sdl;
  std::unique_ptr<engine::Window> _window;
};

TEST_F(RendererPathsTest, SoftwareAndAcceleratedFramesMatchPixelByPixel) {
  if (!std::filesystem::exists(engine::FontFiles{}.emoji)) GTEST_SKIP() << "no emoji font";
  BuildScene();
  engine::OffscreenTarget software(kWidth, kHeight);
  const std::vector<std::uint32_t> headless = Frame(software.renderer());
  const std::vector<std::uint32_t> accelerated = Frame(_window->renderer());

  // Blending rounds differently, and the rope's edges rasterise a little differently.
  constexpr int kChannelTolerance = 6;
  int off = 0;
  long total = 0;
  for (std::size_t i = 0; i < headless.size(); ++i) {
    int worst = 0;
    // Blue, green and red in ARGB8888; alpha, at shift 24, is left out. The largest of the three
    // differences stands for the pixel.
    for (int shift : {0, 8, 16}) {
      const int a = static_cast<int>((headless[i] >> shift) & 0xFFu);
      const int b = static_cast<int>((accelerated[i] >> shift) & 0xFFu);
      worst = std::max(worst, std::abs(a - b));
    }
    total += worst;
    off += worst > kChannelTolerance ? 1 : 0;
  }
  const auto pixels = static_cast<double>(headless.size());
  // The frame has 180 x 320 = 57600 pixels, so fewer than 288 may be off.
  EXPECT_LT(off / pixels, 0.005) << off << " pixels differ by more than " << kChannelTolerance;
  // Catches a faint shift over the whole picture: a difference of 2 everywhere passes the
  // per-pixel tolerance but averages 2.
  EXPECT_LT(static_cast<double>(total) / pixels, 1.0);
}

}  // namespace
