/*
 * Checks how SnapToPixels turns a quad, given as a centre and two half-axis vectors, into a
 * whole-pixel rectangle plus two mirror flags. One test runs a table of frames that should or
 * should not snap; the other slides a frame across a pixel to see that its size holds. Both call
 * the function directly, with no renderer.
 */
#include "engine/render/SpriteDrawing.h"

#include <gtest/gtest.h>

namespace {

using engine::QuadFrame;

// The rectangle spans the centre plus and minus the half axes: 50 - 10 = 40 and 40 - 5 = 35, sized
// 20 x 10. Screen y grows downwards, so an upright frame has a negative y half axis and a positive
// one sets mirrorY. The "empty" frame is 0.4 pixels wide, which rounds to nothing, so it gives no
// rectangle.
TEST(SpriteDrawingTest, AxisAlignedFramesSnapToWholePixels) {
  struct Case {
    const char* name;
    QuadFrame frame;
    bool aligned;
    SDL_Rect rect;
    bool mirrorX;
    bool mirrorY;
  };
  const Case cases[] = {
      {"plain", {{50.0f, 40.0f}, {10.0f, 0.0f}, {0.0f, -5.0f}}, true, {40, 35, 20, 10}, false, false},
      // Projection residue far below a pixel still counts as aligned.
      {"residue", {{50.0f, 40.0f}, {10.0f, 6e-5f}, {-6e-5f, -5.0f}}, true, {40, 35, 20, 10}, false, false},
      {"mirrored", {{50.0f, 40.0f}, {-10.0f, 0.0f}, {0.0f, 5.0f}}, true, {40, 35, 20, 10}, true, true},
      {"turned", {{50.0f, 40.0f}, {7.0f, 7.0f}, {-3.5f, 3.5f}}, false, {}, false, false},
      {"empty", {{50.0f, 40.0f}, {0.2f, 0.0f}, {0.0f, -5.0f}}, false, {}, false, false},
  };
  for (const Case& c : cases) {
    bool mirrorX = false;
    bool mirrorY = false;
    const std::optional<SDL_Rect> rect = engine::SnapToPixels(c.frame, mirrorX, mirrorY);
    ASSERT_EQ(rect.has_value(), c.aligned) << c.name;
    if (!rect) continue;
    EXPECT_TRUE(SDL_RectEquals(&*rect, &c.rect)) << c.name << ": " << rect->x << "," << rect->y << " " << rect->w
                                                 << "x" << rect->h;
    EXPECT_EQ(mirrorX, c.mirrorX) << c.name;
    EXPECT_EQ(mirrorY, c.mirrorY) << c.name;
  }
}

TEST(SpriteDrawingTest, AMovingFrameKeepsItsPixelSize) {
  // 25.5 pixels wide: rounding each edge on its own would give 25 or 26 by position.
  for (float x = 30.0f; x < 31.0f; x += 0.05f) {
    bool mirrorX = false;
    bool mirrorY = false;
    const auto rect = engine::SnapToPixels({{x, 20.0f}, {12.75f, 0.0f}, {0.0f, -12.75f}}, mirrorX, mirrorY);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->w, 26) << x;
    EXPECT_EQ(rect->h, 26) << x;
    EXPECT_NEAR(static_cast<float>(rect->x) + 13.0f, x, 0.51f) << x;
  }
}

}  // namespace
