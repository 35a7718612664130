/*
 * Rasterises each sprite shape into a small image and reads single alpha values at the centre,
 * edges and corners, then checks how a rounded corner's radius is chosen. Expected values are
 * fully clear, fully opaque or somewhere between.
 */
#include "engine/render/ShapeImages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

using engine::SpriteShape;

// Rows are stepped by pitch, in bytes, because a surface may pad them. The four bytes are copied
// into an integer, whose top byte is the alpha.
int AlphaAt(const SDL_Surface* image, int x, int y) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4, sizeof pixel);
  return static_cast<int>(pixel >> 24u);
}

TEST(ShapeImagesTest, EachShapeCoversItsOwnPixels) {
  struct Probe {
    int x;
    int y;
    int alpha;  // -1: partly covered (an anti-aliased edge)
  };
  // The partly covered probes lie just inside an edge: the centre of pixel (5, 6) is about 19.8
  // from the circle's centre, with radius 20, and that of (2, 2) about 7.8 from the rounded
  // corner's centre, with radius 8.
  struct Case {
    SpriteShape shape;
    const char* name;
    std::vector<Probe> probes;
  };
  // 40 x 40 images; a rounded rectangle's corners of radius 8.
  const Case cases[] = {
      {SpriteShape::Circle, "circle", {{20, 20, 255}, {0, 0, 0}, {39, 39, 0}, {20, 1, 255}, {5, 6, -1}}},
      {SpriteShape::Ring, "ring", {{20, 20, 0}, {20, 2, 255}, {0, 0, 0}, {20, 5, -1}}},
      {SpriteShape::RoundedRect, "rounded", {{0, 0, 0}, {20, 0, 255}, {0, 20, 255}, {39, 39, 0}, {2, 2, -1}}},
      {SpriteShape::Rect, "rect", {{0, 0, 255}, {39, 39, 255}}},
  };
  for (const Case& c : cases) {
    const engine::SurfacePtr image = engine::RasteriseShape(c.shape, 40, 40, 8.0f, SDL_Color{10, 20, 30, 255});
    ASSERT_TRUE(image);
    for (const Probe& p : c.probes) {
      const int alpha = AlphaAt(image.get(), p.x, p.y);
      if (p.alpha >= 0)
        EXPECT_EQ(alpha, p.alpha) << c.name << " at " << p.x << "," << p.y;
      else
        EXPECT_TRUE(alpha > 0 && alpha < 255) << c.name << " at " << p.x << "," << p.y << ": " << alpha;
    }
  }
}

TEST(ShapeImagesTest, CornerRadiusDefaultsToAFractionAndNeverPassesHalfTheShorterSide) {
  // A negative radius asks for the default, taken from the shorter side, 50.
  EXPECT_FLOAT_EQ(engine::CornerRadiusFor(100, 50, -1.0f), 50.0f * engine::kRoundedCornerFraction);
  EXPECT_FLOAT_EQ(engine::CornerRadiusFor(100, 50, 12.0f), 12.0f);
  // Half of the shorter side, 20, caps the requested 24 at 10.
  EXPECT_FLOAT_EQ(engine::CornerRadiusFor(100, 20, 24.0f), 10.0f);
}

}  // namespace
