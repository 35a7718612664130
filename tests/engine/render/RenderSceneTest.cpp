/*
 * Builds small scenes from a fixed table of named sprites, draws them into a 200 x 200 image in
 * memory and reads pixels back. The fixture owns SDL, the target and the renderer; its helpers add
 * cameras, sprites and canvas elements, and a draw steps the runtime before rendering. World
 * scenes use 20 pixels per unit under the orthographic camera, canvas scenes one pixel per unit,
 * so expected positions can be worked out by hand. Some cases skip the picture and check text
 * layout, the count of built images or the log instead.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/media/Camera.h"
#include "engine/media/QualitySettings.h"
#include "engine/media/Screen.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/SpriteTable.h"
#include "engine/media/SpriteWarmup.h"
#include "engine/media/Volume.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlSystem.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

using engine::Color32;

constexpr int kSize = 200;

// Small scenes drawn by the software renderer into memory and probed pixel by pixel.
class RenderSceneTest : public test::RuntimeTest {
 protected:
  // SDL comes up first, then the target, then the renderer that draws into it. The sprite table is
  // replaced for each case, and its keys are the names that sprites and images refer to.
  void SetUp() override {
    _sdl = std::make_unique<engine::SdlSystem>(engine::SdlSystem::Video::Offscreen);
    _target = std::make_unique<engine::OffscreenTarget>(kSize, kSize);
    _renderer = std::make_unique<engine::Renderer>(_target->renderer());
    engine::Screen::SetResolution(kSize, kSize);
    engine::SpriteTable::SetCurrent(engine::SpriteTable::LoadFromText(
        R"({"sprites": {"red": {"shape": "rect", "color": "#FF0000"},
                        "green": {"shape": "rect", "color": "#00FF00"},
                        "disc": {"shape": "circle", "color": "#FF0000"},
                        "ring": {"shape": "ring", "color": "#FF0000"},
                        "tile": {"shape": "roundedRect", "color": "#FF0000"},
                        "fish": {"emoji": "🐟"}}})",
        "sprites.json"));
  }
  // Reverse of the order in SetUp, since the renderer uses the target's SDL renderer and both need
  // SDL. Resetting an empty pointer does nothing, so a case may close the renderer early.
  void TearDown() override {
    _renderer.reset();
    _target.reset();
    _sdl.reset();
  }

  // An orthographic camera 10 units high over a black background, or a perspective one.
  engine::Camera& AddCamera(bool orthographic) {
    engine::GameObject& object = engine::CreateGameObject("Camera");
    object.tag = engine::Camera::kMainCameraTag;
    // Sprites at z 0 are therefore 10 units away, and a larger z is farther from the camera.
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = orthographic;
    // Half the visible height: 10 units over 200 pixels gives 20 pixels per unit, with the world
    // origin at pixel (100, 100).
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = engine::Color::black;
    return camera;
  }

  // The sprite's table key also serves as the object's name. The component is returned so that a
  // case can go on to flip, move or disable it.
  engine::SpriteRenderer& AddSprite(const char* sprite, engine::Vector3 position, float size, int order = 0) {
    engine::GameObject& object = engine::CreateGameObject(sprite);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = {size, size};
    renderer.sortingOrder = order;
    return renderer;
  }

  // The first call makes the canvas and later calls reuse it. Anchors and pivot sit at the bottom
  // left, so the position is the element's lower left corner: (40, 40) with size (120, 120) covers
  // 40 to 160 on both axes.
  engine::RectTransform& AddCanvasElement(engine::Vector2 position, engine::Vector2 size) {
    if (!_canvas) {
      engine::GameObject& canvasObject = engine::CreateUIObject("Canvas", nullptr);
      _canvas = &canvasObject.AddComponent<engine::Canvas>();
      // Equal to the screen resolution, so one canvas unit is one pixel.
      _canvas->referenceResolution = {static_cast<float>(kSize), static_cast<float>(kSize)};
    }
    engine::GameObject& object = engine::CreateUIObject("Element", &_canvas->transform());
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }

  // The runtime gets a frame before the picture is taken, so components just added or changed take
  // part in it.
  void Draw() {
    StepFrames(1);
    _renderer->DrawFrame();
  }
  // Pixel at screen coordinates with y up, as the engine measures.
  Color32 At(int x, int y) const { return _target->PixelAt(x, kSize - 1 - y); }
  // Width of the red run crossing row y (y up).
  int RedWidthAt(int y) const {
    // Counts the red pixels of the whole row, connected or not, so it equals a sprite's width only
    // when a single red sprite crosses that row.
    int width = 0;
    for (int x = 0; x < kSize; ++x)
      if (At(x, y).r > 200 && At(x, y).g < 50) ++width;
    return width;
  }

  std::unique_ptr<engine::SdlSystem> _sdl;
  std::unique_ptr<engine::OffscreenTarget> _target;
  std::unique_ptr<engine::Renderer> _renderer;
  // Not owned: the component belongs to its game object. Null until a case adds its first canvas
  // element.
  engine::Canvas* _canvas = nullptr;
};

// The limits leave a gap between the colours: a half-blended edge such as (128, 0, 0) is neither
// red nor black, so probes have to keep clear of edges.
bool IsRed(Color32 c) { return c.r > 200 && c.g < 50 && c.b < 50; }
bool IsGreen(Color32 c) { return c.g > 200 && c.r < 50 && c.b < 50; }
bool IsBlack(Color32 c) { return c.r < 10 && c.g < 10 && c.b < 10; }

TEST_F(RenderSceneTest, RectSpriteCoversItsWorldSquareOnly) {
  AddCamera(true);
  // 20 pixels per unit: a 2-unit square at (2, 1) spans x 120..160 and y 100..140.
  AddSprite("red", {2.0f, 1.0f, 0.0f}, 2.0f);
  Draw();
  EXPECT_TRUE(IsRed(At(140, 120)));
  // Two pixels inside the left and bottom edges; the next two probes lie about three pixels beyond
  // the left and top ones. The last, at the middle of the picture, would be red if the sprite's
  // position were ignored.
  EXPECT_TRUE(IsRed(At(122, 102)));
  EXPECT_TRUE(IsBlack(At(117, 120)));
  EXPECT_TRUE(IsBlack(At(140, 143)));
  EXPECT_TRUE(IsBlack(At(100, 100)));
}

TEST_F(RenderSceneTest, RenderScaleStillCoversTheSameSquare) {
  engine::QualitySettings::SetRenderScale(0.5f);
  AddCamera(true);
  AddSprite("red", {2.0f, 1.0f, 0.0f}, 2.0f);
  Draw();
  EXPECT_TRUE(IsRed(At(140, 120)));
  // Ten pixels clear of the edge instead of three, which leaves room for edges softened by the
  // scaling.
  EXPECT_TRUE(IsBlack(At(110, 120)));
  EXPECT_TRUE(IsBlack(At(140, 150)));
}

TEST_F(RenderSceneTest, SortingOrderFirstThenFartherBehindNearer) {
  // The camera looks from z -10, so of two sprites the one with the smaller z is nearer.
  struct Case {
    int redOrder;
    float redZ;
    int greenOrder;
    float greenZ;
    bool redOnTop;
  };
  const Case cases[] = {
      {0, 0.0f, 0, 2.0f, true},   // same order: the nearer one covers
      {0, 2.0f, 0, 0.0f, false},
      {1, 2.0f, 0, 0.0f, true},   // a higher order wins over distance
      {0, 0.0f, 1, 2.0f, false},
  };
  AddCamera(true);
  // Each case in its own column, 50 pixels apart.
  for (int i = 0; i < 4; ++i) {
    // Case 0 has x -3.75, which lands on pixel 100 - 75 = 25; each step of 2.5 units adds 50
    // pixels, matching the columns probed below.
    const float x = -3.75f + 2.5f * static_cast<float>(i);
    // Red is created before green in each case, yet has to win two of the four, so creation order
    // alone cannot give the expected picture.
    AddSprite("red", {x, 0.0f, cases[i].redZ}, 2.0f, cases[i].redOrder);
    AddSprite("green", {x, 0.0f, cases[i].greenZ}, 2.0f, cases[i].greenOrder);
  }
  Draw();
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    const int column = 25 + 50 * i;
    EXPECT_EQ(IsRed(At(column, 100)), c.redOnTop) << "case " << i;
    EXPECT_EQ(IsGreen(At(column, 100)), !c.redOnTop) << "case " << i;
  }
}

TEST_F(RenderSceneTest, PerspectiveDrawsTheBackRowSmallerThanTheFront) {
  AddCamera(false).SetFieldOfView(60.0f);
  // Same world size; the back one twice as far from the camera.
  AddSprite("red", {-1.5f, 1.5f, 10.0f}, 1.0f);
  AddSprite("red", {1.5f, -1.5f, 0.0f}, 1.0f);
  Draw();
  // The projection puts the back sprite's centre nearer the middle of the picture.
  const int backRow = kSize / 2 + static_cast<int>(1.5f / 20.0f * 100.0f / std::tan(0.5236f));
  // 0.5236 is half of the 60 degree field of view in radians. The back sprite, 20 units away, lies
  // about 12 pixels above the middle (row 112) and the front one, 10 units away, about 25 below it
  // (row 75), so each row crosses one sprite.
  const int frontRow = kSize / 2 - static_cast<int>(1.5f / 10.0f * 100.0f / std::tan(0.5236f));
  const int back = RedWidthAt(backRow);
  const int front = RedWidthAt(frontRow);
  EXPECT_GT(back, 0);
  // The widths come to about 17 and 9 pixels. Rounding the back one by a pixel moves its double by
  // two, hence the tolerance of 3.
  EXPECT_NEAR(static_cast<float>(front), 2.0f * static_cast<float>(back), 3.0f);
}

TEST_F(RenderSceneTest, EmojiSpriteDrawsColouredPixels) {
  // The emoji comes from a font file on the machine; without it the case is skipped, not failed.
  if (!std::filesystem::exists(engine::FontFiles{}.emoji)) GTEST_SKIP() << "no emoji font";
  AddCamera(true);
  AddSprite("fish", {0.0f, 0.0f, 0.0f}, 4.0f);
  Draw();
  int drawn = 0;
  // The 4-unit sprite covers 60 to 140 on both axes. Sampling every second pixel gives 1600
  // probes, of which more than 100 have to show something.
  for (int y = 60; y < 140; y += 2)
    for (int x = 60; x < 140; x += 2)
      if (!IsBlack(At(x, y))) ++drawn;
  EXPECT_GT(drawn, 100);
  EXPECT_TRUE(IsBlack(At(20, 20)));
}

TEST_F(RenderSceneTest, FlippedEmojiIsTheMirrorImageOfTheUnflipped) {
  if (!std::filesystem::exists(engine::FontFiles{}.emoji)) GTEST_SKIP() << "no emoji font";
  AddCamera(true);
  // Two 3-unit fish (60 pixels) centred at x 50 and 150.
  AddSprite("fish", {-2.5f, 0.0f, 0.0f}, 3.0f);
  AddSprite("fish", {2.5f, 0.0f, 0.0f}, 3.0f).flipX = true;
  Draw();
  int compared = 0;
  for (int y = 72; y < 128; y += 3)
    for (int dx = -29; dx < 30; ++dx) {
      const Color32 left = At(50 + dx, y);
      // 149 and not 150, because pixels have width: the left fish fills columns 20 to 79 and the
      // right one 120 to 179, so column 21 (dx -29) mirrors to 178.
      const Color32 right = At(149 - dx, y);
      ASSERT_NEAR(left.r, right.r, 2) << dx << "," << y;
      ASSERT_NEAR(left.g, right.g, 2) << dx << "," << y;
      ASSERT_NEAR(left.b, right.b, 2) << dx << "," << y;
      // Background matches background trivially, so only pixels that show the fish count as
      // evidence.
      compared += IsBlack(left) ? 0 : 1;
    }
  EXPECT_GT(compared, 200);
  // The fish is not symmetric, so the flip shows.
  int differs = 0;
  // Here both are read in the same direction. A symmetric picture would pass the mirror comparison
  // even with the flip ignored, but would differ in no column here.
  for (int dx = -29; dx < 30; ++dx) differs += At(50 + dx, 100).g != At(150 + dx, 100).g ? 1 : 0;
  EXPECT_GT(differs, 5);
}

TEST_F(RenderSceneTest, ShapesFillTheirOutlineOnly) {
  struct Probe {
    int dx;
    int dy;
    bool red;
  };
  // Offsets are in pixels from the centre at (100, 100). The disc's radius is 40, so (36, 0) is
  // inside while (36, 36), about 51 away, is outside. The ring has to be empty at its centre, and
  // the tile loses just its corner at (39, 39).
  struct Case {
    const char* sprite;
    std::vector<Probe> probes;
  };
  // 4-unit (80-pixel) shapes, probed from their centres.
  const Case cases[] = {
      {"disc", {{0, 0, true}, {36, 0, true}, {36, 36, false}}},
      {"ring", {{0, 0, false}, {36, 0, true}, {0, -36, true}, {36, 36, false}}},
      {"tile", {{0, 0, true}, {38, 0, true}, {39, 39, false}, {30, 30, true}}},
  };
  AddCamera(true);
  std::vector<engine::SpriteRenderer*> sprites;
  for (const Case& c : cases) sprites.push_back(&AddSprite(c.sprite, {0.0f, 0.0f, 0.0f}, 4.0f));
  for (const Case& c : cases) {
    // The shapes share one position, so all but the one being probed are switched off.
    for (engine::SpriteRenderer* sprite : sprites) sprite->SetEnabled(sprite->sprite == c.sprite);
    Draw();
    for (const Probe& p : c.probes)
      EXPECT_EQ(IsRed(At(100 + p.dx, 100 + p.dy)), p.red) << c.sprite << " at " << p.dx << "," << p.dy;
  }
}

TEST_F(RenderSceneTest, ASpriteDriftingBySubpixelsBuildsNoNewImage) {
  AddCamera(true);
  // 2.575 units are 51.5 pixels, halfway between two whole sizes. Each frame below moves the disc
  // by 0.26 pixels across and 0.14 down, so a size taken from rounded edges would waver between 51
  // and 52 and build further images.
  engine::SpriteRenderer& disc = AddSprite("disc", {0.0f, 0.0f, 0.0f}, 2.575f);
  Draw();
  const std::uint64_t built = _renderer->textures().stats().built;
  for (int frame = 1; frame <= 20; ++frame) {
    disc.transform().SetPosition({0.013f * static_cast<float>(frame), -0.007f * static_cast<float>(frame), 0.0f});
    Draw();
  }
  EXPECT_EQ(_renderer->textures().stats().built, built);
}

TEST_F(RenderSceneTest, ALoadedSceneHasItsImagesBeforeItsFirstFrame) {
  if (!std::filesystem::exists(engine::FontFiles{}.emoji)) GTEST_SKIP() << "no emoji font";
  // The scene shows a disc; a 33-pixel fish it shows later is asked for while it builds.
  engine::SceneManager::Register(0, "Warm", [this](engine::Scene&) {
    AddCamera(true);
    AddSprite("disc", {0.0f, 0.0f, 0.0f}, 2.0f);
    engine::SpriteWarmup::Request("fish", {33.0f, 33.0f});
  });
  runtime().LoadSceneNow(0);
  const std::uint64_t built = _renderer->textures().stats().built;
  // The disc and the requested fish, both built before any frame is drawn.
  EXPECT_EQ(built, 2u);
  Draw();
  EXPECT_EQ(_renderer->textures().stats().built, built);

  engine::RectTransform& rect = AddCanvasElement({10.0f, 10.0f}, {33.0f, 33.0f});
  rect.gameObject().AddComponent<engine::Image>().sprite = "fish";
  Draw();
  // Near the middle of the element, which spans 10 to 43. Without this probe the unchanged count
  // below could also mean that the fish was not drawn at all.
  EXPECT_FALSE(IsBlack(At(26, 26)));
  // Still no new image, because 33 canvas units are 33 pixels, the very size asked for while the
  // scene was building.
  EXPECT_EQ(_renderer->textures().stats().built, built);
}

#ifndef NDEBUG
// Debug builds only. The report is written as the renderer is destroyed, so the case closes it by
// hand and reads the log afterwards; the one image is the disc's.
TEST_F(RenderSceneTest, TheTextureCacheReportsItsUseWhenTheRendererCloses) {
  AddCamera(true);
  AddSprite("disc", {0.0f, 0.0f, 0.0f}, 2.0f);
  Draw();
  _renderer.reset();
  EXPECT_TRUE(log().Contains("Texture cache: 1 images"));
}
#endif

TEST_F(RenderSceneTest, RadialFillShowsOnlyTheSweptQuarter) {
  engine::RectTransform& rect = AddCanvasElement({40.0f, 40.0f}, {120.0f, 120.0f});
  auto& image = rect.gameObject().AddComponent<engine::Image>();
  image.SetColor(engine::Color::red);
  image.type = engine::ImageType::Filled;
  image.fillMethod = engine::FillMethod::Radial360;
  image.fillOrigin = 0;
  image.SetFillAmount(0.25f);
  Draw();
  // From the bottom, clockwise on screen: the first quarter is the bottom-left one.
  EXPECT_TRUE(IsRed(At(60, 60)));
  // Two pixels left of the vertical centre line at x 100, close to where the sweep starts. A sweep
  // the other way round would light (140, 60) instead.
  EXPECT_TRUE(IsRed(At(98, 50)));
  EXPECT_FALSE(IsRed(At(140, 60)));
  EXPECT_FALSE(IsRed(At(60, 140)));
  EXPECT_FALSE(IsRed(At(140, 140)));
}

TEST_F(RenderSceneTest, TextDrawsInsideItsRectangle) {
  if (!std::filesystem::exists(engine::FontFiles{}.text)) GTEST_SKIP() << "no text font";
  engine::RectTransform& rect = AddCanvasElement({20.0f, 80.0f}, {160.0f, 40.0f});
  auto& text = rect.gameObject().AddComponent<engine::Text>();
  text.SetText("Reef Привет");
  text.fontSize = 24.0f;
  text.alignment = engine::Alignment::Center;
  Draw();
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool lit = At(x, y).r > 128;
      // Right and top bounds are exclusive, matching a 160 x 40 element placed at (20, 80).
      const bool within = x >= 20 && x < 180 && y >= 80 && y < 120;
      (within ? inside : outside) += lit ? 1 : 0;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

// A panel growing in scales its texts with it, not only their rectangles.
TEST_F(RenderSceneTest, ATextShrinksWithTheElementsAboveIt) {
  if (!std::filesystem::exists(engine::FontFiles{}.text)) GTEST_SKIP() << "no text font";
  engine::RectTransform& panel = AddCanvasElement({20.0f, 60.0f}, {160.0f, 80.0f});
  engine::GameObject& label = engine::CreateUIObject("Label", &panel);
  auto& rect = static_cast<engine::RectTransform&>(label.transform());
  // Stretched from corner to corner of the panel with no extra size, so the label's box follows
  // the panel.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  auto& text = label.AddComponent<engine::Text>();
  text.SetText("REEF");
  text.fontSize = 40.0f;
  text.alignment = engine::Alignment::Center;
  // Counts the rows with at least one bright pixel, a measure of the text's height that works
  // without knowing the font.
  auto litRows = [&] {
    int rows = 0;
    for (int y = 0; y < kSize; ++y) {
      bool lit = false;
      for (int x = 0; x < kSize && !lit; ++x) lit = At(x, y).r > 128;
      rows += lit ? 1 : 0;
    }
    return rows;
  };
  Draw();
  const int full = litRows();
  // Only the panel is scaled; the label's own scale and its font size of 40 stay as they are.
  panel.SetLocalScale({0.5f, 0.5f, 1.0f});
  Draw();
  const int half = litRows();
  // Rules out an empty picture, where zero rows would count as half of zero.
  ASSERT_GT(full, 15);
  EXPECT_NEAR(half, full / 2, 3) << "full " << full;
}

TEST_F(RenderSceneTest, ATextOutsideEveryCanvasIsDrawnInTheWorld) {
  if (!std::filesystem::exists(engine::FontFiles{}.text)) GTEST_SKIP() << "no text font";
  AddCamera(true);
  // A 4 x 1 unit label at world (-2.5, -2.5): 80 x 20 pixels centred at (50, 50).
  engine::GameObject& object = engine::CreateUIObject("World label", nullptr);
  auto& rect = static_cast<engine::RectTransform&>(object.transform());
  rect.SetSizeDelta({4.0f, 1.0f});
  object.transform().SetPosition({-2.5f, -2.5f, 0.0f});
  auto& text = object.AddComponent<engine::Text>();
  text.SetText("REEF");
  // In world units like the rectangle: 0.8 units are 16 pixels, which fits the 20-pixel height.
  text.fontSize = 0.8f;
  text.alignment = engine::Alignment::Center;
  Draw();
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool lit = At(x, y).r > 128;
      (x >= 10 && x < 90 && y >= 40 && y < 60 ? inside : outside) += lit ? 1 : 0;
    }
  EXPECT_GT(inside, 30);
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderSceneTest, RightToLeftLinesStartAtTheRightAndWrapWords) {
  if (!std::filesystem::exists(engine::FontFiles{}.text)) GTEST_SKIP() << "no text font";
  // Two Hebrew words and a Latin one, so each line mixes both directions.
  const std::vector<engine::TextRun> runs{{"שלום עולם first", false, engine::Color::white, 1.0f}};
  engine::TextStyle style;
  style.pixelSize = 20.0f;
  style.alignment = engine::Alignment::TopRight;
  style.rightToLeft = true;
  const engine::LaidOutText wide = engine::LayOutText(_renderer->glyphs(), runs, 400.0f, 100.0f, style);
  ASSERT_EQ(wide.pieces.size(), 3u);
  // Pieces come in reading order: the first word has the largest x, and its right edge meets the
  // box's edge at 400.
  EXPECT_GT(wide.pieces[0].x, wide.pieces[1].x);
  EXPECT_GT(wide.pieces[1].x, wide.pieces[2].x);
  EXPECT_NEAR(wide.pieces[0].x + wide.pieces[0].width, 400.0f, 1.0f);
  EXPECT_TRUE(wide.pieces[0].rightToLeft);
  // The Latin word keeps its own left-to-right direction inside the right-to-left line.
  EXPECT_FALSE(wide.pieces[2].rightToLeft);

  // Too narrow for two words: each goes on its own line.
  const engine::LaidOutText narrow = engine::LayOutText(_renderer->glyphs(), runs, 60.0f, 100.0f, style);
  ASSERT_EQ(narrow.pieces.size(), 3u);
  // Layout y grows downwards, unlike the fixture's pixel coordinates, so the first word is on the
  // top line.
  EXPECT_LT(narrow.pieces[0].y, narrow.pieces[1].y);
  EXPECT_LT(narrow.pieces[1].y, narrow.pieces[2].y);
}

TEST_F(RenderSceneTest, AutoSizeShrinksTheTextToFitItsBox) {
  if (!std::filesystem::exists(engine::FontFiles{}.text)) GTEST_SKIP() << "no text font";
  const std::vector<engine::TextRun> runs{{"a long label that must fit", false, engine::Color::white, 1.0f}};
  engine::TextStyle style;
  style.autoSize = true;
  style.minPixelSize = 6.0f;
  style.maxPixelSize = 80.0f;
  const engine::LaidOutText fitted = engine::LayOutText(_renderer->glyphs(), runs, 120.0f, 30.0f, style);
  // The box is 30 high and the range runs from 6 to 80. A result strictly between 6 and 30 shows
  // that the size was fitted to the box, not just dropped to the minimum.
  EXPECT_LT(fitted.pixelSize, 30.0f);
  EXPECT_GT(fitted.pixelSize, 6.0f);
  EXPECT_LE(fitted.width, 120.0f);
  EXPECT_LE(fitted.height, 30.0f);
}

TEST_F(RenderSceneTest, VignetteDarkensTheCornersAndLeavesTheCentre) {
  engine::Camera& camera = AddCamera(true);
  // The darkening has to be measured against something bright, so the usual black is replaced.
  camera.backgroundColor = engine::Color::white;
  auto& volume = engine::CreateGameObject("Volume").AddComponent<engine::Volume>();
  volume.vignette().SetIntensity(0.5f);
  volume.vignette().SetSmoothness(0.3f);
  Draw();
  EXPECT_GT(At(100, 100).r, 250);
  EXPECT_LT(At(2, 2).r, 60);
  EXPECT_LT(At(197, 197).r, 60);
  // The added 1 turns the strict comparison into "no brighter than": the corner may equal the
  // pixel farther in.
  EXPECT_LT(At(2, 197).r, At(30, 170).r + 1);
}

}  // namespace
