/*
 * Checks the pixel rows that a polyline with a width at each point is cut into, one list of
 * rectangles per segment. Rectangles are expanded into sets of pixel coordinates, which makes
 * coverage, gaps and overlaps between segments plain set questions.
 */
#include "engine/render/Polyline.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Right and bottom edges are exclusive: a row at x 10 with w 40 gives columns 10 to 49.
std::set<std::pair<int, int>> Pixels(const std::vector<SDL_Rect>& rows) {
  std::set<std::pair<int, int>> pixels;
  for (const SDL_Rect& row : rows)
    for (int x = row.x; x < row.x + row.w; ++x)
      for (int y = row.y; y < row.y + row.h; ++y) pixels.insert({x, y});
  return pixels;
}

TEST(PolylineTest, AStraightLineCoversItsWidthAndLength) {
  const std::vector<SDL_FPoint> points{{10.0f, 20.0f}, {50.0f, 20.0f}};
  const std::vector<float> widths{6.0f, 6.0f};
  const auto segments = engine::PolylineRows(points, widths);
  ASSERT_EQ(segments.size(), 1u);
  const auto pixels = Pixels(segments[0]);
  // Rows 17..22 (centres 17.5..22.5 within 17..23), columns 10..49.
  EXPECT_EQ(pixels.size(), 6u * 40u);
  EXPECT_TRUE(pixels.contains({10, 17}));
  EXPECT_TRUE(pixels.contains({49, 22}));
  EXPECT_FALSE(pixels.contains({50, 20}));
  EXPECT_FALSE(pixels.contains({20, 23}));
}

TEST(PolylineTest, SegmentsMeetWithoutGapsOrSharedPixels) {
  // A bent line, with joints straight and turned.
  const std::vector<SDL_FPoint> points{{5.0f, 5.0f}, {30.0f, 12.3f}, {55.5f, 12.3f}, {70.0f, 40.0f}};
  const std::vector<float> widths{5.0f, 4.0f, 4.0f, 3.0f};
  const auto segments = engine::PolylineRows(points, widths);
  ASSERT_EQ(segments.size(), 3u);
  std::set<std::pair<int, int>> all;
  std::size_t total = 0;
  for (const auto& rows : segments) {
    const auto pixels = Pixels(rows);
    EXPECT_FALSE(pixels.empty());
    // Sizes are summed per segment while the set merges them, so a pixel shared by two segments
    // makes the set smaller than the sum.
    total += pixels.size();
    all.insert(pixels.begin(), pixels.end());
  }
  EXPECT_EQ(all.size(), total) << "a pixel drawn twice blends twice";
  // Along the straight middle segment's centre line every pixel is covered, joints included.
  for (int x = 30; x < 56; ++x) EXPECT_TRUE(all.contains({x, 12})) << x;
}

}  // namespace
