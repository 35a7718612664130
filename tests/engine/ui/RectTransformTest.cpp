/*
 * Checks how UI rectangles follow from anchors, pivot, size and offsets, and how a canvas scales
 * its layout to the screen. The layout tests build objects under the fixture's canvas, set values
 * through RectTransform and compare the result with hand-worked rectangles. Box places an object
 * by its bottom-left corner, so expected positions can be added up from there. After a change of
 * resolution or match mode, UISystem::Refresh runs before the canvas is read again.
 */
#include "engine/media/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// The tolerance is absolute, a thousandth of a unit: enough for float rounding in values such as
// 3413.3333, too little to hide a shift of one pixel.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct AnchorCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  // Offset of the pivot from its reference point, which lies at the pivot's fraction across the
  // anchor rectangle.
  Vector2 anchoredPosition;
  // Added to the anchor rectangle's size. With equal anchors it is the whole size; under stretch a
  // negative value shrinks the child.
  Vector2 sizeDelta;
  Rect expected;  // in canvas units; the parent is a 400 x 200 panel at (100, 300)
};

class RectTransformTest : public test::UiTest {};

TEST_F(RectTransformTest, WorldRectFollowsAnchorsPivotAndSize) {
  // Worked for the 20 and 10 insets: the anchors span the panel, so the size is 400 - 30 by 200 -
  // 30, or 370 x 170. The pivot sits at the panel's centre (300, 400) plus (5, 5), and taking off
  // half the size gives the corner (120, 320).
  const AnchorCase cases[] = {
      {"centred with size delta", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 375, 100, 50}},
      {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {260, 355, 100, 50}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
      {"stretch, insets 20 bottom-left and 10 top-right", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 5}, {-30, -30}, {120, 320, 370, 170}},
      {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 40}, {440, 450, 50, 40}},
      {"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {30, 30}, {100, 300, 30, 30}},
      {"top-left corner, centre pivot", {0, 1}, {0, 1}, {0.5f, 0.5f}, {25, -25}, {50, 50}, {100, 450, 50, 50}},
      {"horizontal stretch at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {100, 440, 400, 60}},
      {"lower half, pivot on the left", {0, 0}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {-100, 0}, {100, 300, 300, 100}},
  };
  auto& panel = Rt(Box("Panel", canvasRect(), Rect(100, 300, 400, 200)));
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new child and sets all four layout values, so none depends on defaults or
    // on the case before.
    auto& child = Rt(engine::CreateUIObject(c.name, &panel));
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(child.worldRect(), c.expected);
  }
}

TEST_F(RectTransformTest, OffsetsAndSizeKeepTheOtherEdgesInPlace) {
  auto& panel = Rt(Box("Panel", canvasRect(), Rect(0, 0, 400, 200)));
  auto& child = Rt(engine::CreateUIObject("Child", &panel));
  child.SetAnchors(Vector2::zero, Vector2::one);
  child.SetPivot(Vector2(0.25f, 0.5f));
  child.SetSizeDelta(Vector2::zero);

  // The width becomes 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140. Moving one edge
  // while the opposite one stays changes both size and anchored position, and the uneven pivot of
  // 0.25 would expose a wrong share between them.
  child.SetOffsetMin(Vector2(10, 20));
  child.SetOffsetMax(Vector2(-30, -40));
  ExpectRect(child.worldRect(), Rect(10, 20, 360, 140));
  EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child.offsetMax(), Vector2(-30, -40));

  // Under stretch anchors the requested size is not the size delta: a height of 100 in a parent
  // 200 high means a delta of -100.
  child.SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, 100);
  EXPECT_FLOAT_EQ(child.rect().height, 100);
  EXPECT_FLOAT_EQ(child.rect().width, 360);
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren) {
  auto& panel = Rt(Box("Panel", canvasRect(), Rect(0, 0, 400, 200)));
  auto& corner = Rt(engine::CreateUIObject("Corner", &panel));
  corner.SetAnchors(Vector2::one, Vector2::one);
  corner.SetPivot(Vector2::one);
  corner.SetSizeDelta(Vector2(50, 50));

  // The corner's own values stay as they were. Its anchor moves to (600, 300), and the top-right
  // pivot puts the 50 x 50 box at (550, 250).
  panel.SetSizeDelta(Vector2(600, 300));
  ExpectRect(corner.worldRect(), Rect(550, 250, 50, 50));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  auto& panel = Rt(Box("Panel", canvasRect(), Rect(100, 100, 400, 200)));
  auto& child = Rt(engine::CreateUIObject("Child", &panel));
  child.SetSizeDelta(Vector2(20, 20));

  // Screen pixels equal world units on an overlay canvas: a pop-up placed at a point.
  child.SetPosition(engine::Vector3(700, 900, 0));
  // The child keeps the anchors it was created with, and the numbers rely on those being central:
  // the panel's centre is (300, 200), and (700, 900) lies (400, 700) away from it.
  EXPECT_EQ(child.anchoredPosition(), Vector2(400, 700));
  ExpectRect(child.worldRect(), Rect(690, 890, 20, 20));

  // Scaling works about the pivot, so the box grows by 10 units on every side of (700, 900).
  child.SetLocalScale(engine::Vector3(2, 2, 1));
  ExpectRect(child.worldRect(), Rect(680, 880, 40, 40));
}

TEST(CanvasScaleFactorTest, MatchesWidthHeightOrABlendInLogSpace) {
  const Vector2 reference(1080, 1920);
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({1080, 1920}, reference, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({540, 960}, reference, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({1080, 2400}, reference, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({1080, 2400}, reference, 1.0f), 1.25f);
  // The ratios are 1 for width and 1.25 for height. Halfway in log space is their geometric mean,
  // about 1.118, where a plain average would give 1.125.
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({1080, 2400}, reference, 0.5f), std::sqrt(1.25f));
  // A wider and shorter screen by the same factor cancels out at 0.5.
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({2160, 960}, reference, 0.5f), 1.0f);
}

TEST_F(RectTransformTest, CanvasFitsTheScreenAndScalesToPixels) {
  auto& box = Rt(Box("Box", canvasRect(), Rect(100, 200, 300, 400)));
  engine::Screen::SetResolution(2160, 3840);
  engine::UISystem::Refresh();

  // Both ratios are 2, so the match setting has no influence here. Layout stays in reference units
  // and only screenRect doubles. The canvas rect is relative to its central pivot, hence the
  // negative corner.
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 2.0f);
  ExpectRect(canvasRect().rect(), Rect(-540, -960, 1080, 1920));
  ExpectRect(box.worldRect(), Rect(100, 200, 300, 400));
  ExpectRect(box.screenRect(), Rect(200, 400, 600, 800));

  // A taller phone keeps the width and grows the canvas height.
  engine::Screen::SetResolution(1080, 2400);
  canvas().matchWidthOrHeight = 0.0f;
  engine::UISystem::Refresh();
  ExpectRect(canvasRect().rect(), Rect(-540, -1200, 1080, 2400));

  // Expanding keeps the whole design on screen whatever its shape: the canvas is never
  // smaller than the reference along either axis.
  canvas().screenMatchMode = engine::ScreenMatchMode::Expand;
  const struct {
    int width, height;
    float scale;
    Rect canvasRect;
  } screens[] = {
      {540, 960, 0.5f, Rect(-540, -960, 1080, 1920)},       // the design's shape
      {960, 540, 540.0f / 1920.0f, Rect(-1706.6667f, -960, 3413.3333f, 1920)},  // landscape
      {1080, 2400, 1.0f, Rect(-540, -1200, 1080, 2400)},    // a taller phone
      {1440, 1920, 1.0f, Rect(-720, -960, 1440, 1920)},     // a tablet
  };
  // Expand takes the smaller ratio. At 960 x 540 the ratios are 0.889 and 0.28125, so the canvas
  // is 960 / 0.28125 = 3413.33 units wide. On the tablet, the width match still set above would
  // give 1.333, so a scale of 1 shows that Expand overrides it.
  for (const auto& screen : screens) {
    engine::Screen::SetResolution(screen.width, screen.height);
    engine::UISystem::Refresh();
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), screen.scale) << screen.width << "x" << screen.height;
    ExpectRect(canvasRect().rect(), screen.canvasRect);
  }
}

}  // namespace
