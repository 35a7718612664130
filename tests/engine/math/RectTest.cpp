/*
 * Checks the rectangle's derived edges, its alternative ways of construction, and the boundary
 * rules of the point and overlap tests.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The constructor takes a corner and a size while MinMaxRect takes edges: 1 + 4 gives xMax 5 and 2
// + 6 gives yMax 8.
TEST(RectTest, EdgesCentreAndSize) {
  const Rect rect(1, 2, 4, 6);
  EXPECT_EQ(rect.xMin(), 1.0f);
  EXPECT_EQ(rect.xMax(), 5.0f);
  EXPECT_EQ(rect.yMin(), 2.0f);
  EXPECT_EQ(rect.yMax(), 8.0f);
  EXPECT_EQ(rect.center(), Vector2(3, 5));
  EXPECT_EQ(rect.size(), Vector2(4, 6));
  EXPECT_EQ(rect.position(), Vector2(1, 2));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), rect);
  EXPECT_EQ(Rect(Vector2(1, 2), Vector2(4, 6)), rect);
}

// With half-open edges, a point on the border between two adjoining rectangles belongs to just one
// of them.
TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
  const Rect rect(0, 0, 10, 5);
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0}, true},    {{5, 2}, true},   {{9.99f, 4.99f}, true}, {{10, 2}, false},
      {{5, 5}, false},   {{-0.01f, 2}, false}, {{0, 4.99f}, true},   {{10, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
    EXPECT_EQ(rect.Contains(c.point), c.inside);
  }
}

// Touching is not enough: the rectangle starting at -5 with width 5 ends exactly at 0. Full
// containment counts, whichever of the two is asked.
TEST(RectTest, OverlapsNeedsSharedArea) {
  const Rect rect(0, 0, 10, 10);
  EXPECT_TRUE(rect.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(rect.Overlaps(Rect(2, 2, 1, 1)));
  EXPECT_TRUE(Rect(2, 2, 1, 1).Overlaps(rect));
  EXPECT_FALSE(rect.Overlaps(Rect(10, 0, 5, 5)));
  EXPECT_FALSE(rect.Overlaps(Rect(0, 10, 5, 5)));
  EXPECT_FALSE(rect.Overlaps(Rect(-5, -5, 5, 20)));
  EXPECT_FALSE(rect.Overlaps(Rect(20, 20, 1, 1)));
}

}  // namespace
}  // namespace engine
