/*
 * Checks scaling, mirroring and tinting on tiny ARGB images whose results can be worked out by
 * hand. Image builds a filled surface, Set and At write and read single pixels, and Channel picks
 * out one colour part for comparison.
 */
#include "engine/render/ImageScaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

engine::SurfacePtr Image(int width, int height, std::uint32_t fill) {
  engine::SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(image.get(), nullptr, fill);
  return image;
}

// Rows are pitch bytes apart, which can be more than width * 4. memcpy reads the pixel without
// assuming alignment.
std::uint32_t At(const SDL_Surface* image, int x, int y) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4, sizeof pixel);
  return pixel;
}

void Set(SDL_Surface* image, int x, int y, std::uint32_t pixel) {
  std::memcpy(static_cast<std::uint8_t*>(image->pixels) + y * image->pitch + x * 4, &pixel, sizeof pixel);
}

// In ARGB8888 the shifts are 24 for alpha, 16 for red, 8 for green and 0 for blue.
int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFu); }

TEST(ImageScalingTest, FlatColourStaysExactAtEverySize) {
  struct Case {
    int from;
    int to;
  };
  // Shrinking by a fraction, to one pixel, growing, and the same size.
  const Case cases[] = {{128, 65}, {128, 1}, {7, 300}, {109, 109}, {3, 2}};
  for (const Case& c : cases) {
    const engine::SurfacePtr source = Image(c.from, c.from, 0xC0336699u);
    const engine::SurfacePtr scaled = engine::ScaleImage(source.get(), c.to, c.to);
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->w, c.to);
    // Samples at most seven positions per axis: a size of 300 steps by 43, a size of 1 checks its
    // only pixel.
    for (int y = 0; y < c.to; y += 1 + c.to / 7)
      for (int x = 0; x < c.to; x += 1 + c.to / 7) ASSERT_EQ(At(scaled.get(), x, y), 0xC0336699u) << c.from << "->" << c.to;
  }
}

TEST(ImageScalingTest, TransparentPixelsDoNotDarkenTheEdges) {
  // Opaque red beside transparent black: the average is half-covered pure red.
  engine::SurfacePtr source = Image(2, 1, 0x00000000u);
  Set(source.get(), 0, 0, 0xFFFF0000u);
  const engine::SurfacePtr scaled = engine::ScaleImage(source.get(), 1, 1);
  const std::uint32_t pixel = At(scaled.get(), 0, 0);
  // Alpha averages to 127.5, while red stays 255 because colours are weighted by their alpha; a
  // plain average would halve it.
  EXPECT_NEAR(Channel(pixel, 24), 128, 1);
  EXPECT_EQ(Channel(pixel, 16), 255);
  EXPECT_EQ(Channel(pixel, 8), 0);
}

TEST(ImageScalingTest, ShrinkingAveragesTheAreaEachPixelCovers) {
  // A 4-pixel row white, white, black, black shrunk to 3: the middle pixel straddles both.
  engine::SurfacePtr source = Image(4, 1, 0xFF000000u);
  Set(source.get(), 0, 0, 0xFFFFFFFFu);
  Set(source.get(), 1, 0, 0xFFFFFFFFu);
  const engine::SurfacePtr scaled = engine::ScaleImage(source.get(), 3, 1);
  EXPECT_EQ(Channel(At(scaled.get(), 0, 0), 0), 255);
  // Each target pixel covers 4/3 source pixels. The middle one spans 1.33 to 2.67, two thirds
  // white and two thirds black, giving 127.5.
  EXPECT_NEAR(Channel(At(scaled.get(), 1, 0), 0), 128, 1);
  EXPECT_EQ(Channel(At(scaled.get(), 2, 0), 0), 0);
}

TEST(ImageScalingTest, MirrorAndTintWorkInPlace) {
  engine::SurfacePtr image = Image(2, 2, 0xFF000000u);
  Set(image.get(), 0, 0, 0x80FFFFFFu);
  engine::MirrorImage(image.get(), true, false);
  EXPECT_EQ(At(image.get(), 1, 0), 0x80FFFFFFu);
  engine::MirrorImage(image.get(), false, true);
  EXPECT_EQ(At(image.get(), 1, 1), 0x80FFFFFFu);
  EXPECT_EQ(At(image.get(), 0, 0), 0xFF000000u);
  engine::TintImage(image.get(), SDL_Color{255, 128, 0, 255});
  // Tinting multiplies each channel: green is 255 * 128 / 255 = 128 (0x80), blue becomes 0, and
  // alpha keeps its 0x80.
  EXPECT_EQ(At(image.get(), 1, 1), 0x80FF8000u);
}

}  // namespace
