/*
 * Checks which points a line renderer draws, in world space or through its transform, and how its
 * point list grows, shrinks and guards its indices.
 */
#include "engine/core/GameObject.h"
#include "engine/media/LineRenderer.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::LineRenderer;
using engine::Vector3;

class LineRendererTest : public test::RuntimeTest {
 protected:
  LineRenderer& rope = engine::CreateGameObject("Rope").AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, LocalPointsAreDrawnWhereTheTransformPutsThem) {
  rope.transform().SetPosition({10, 0, 0});
  rope.transform().SetLocalScale({2, 2, 2});
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  rope.SetPositions(points);

  // In world space, as the renderer starts out, the transform is ignored.
  EXPECT_TRUE(rope.WorldPositions()[1] == Vector3(1, 0, 0));
  // Points now pass through scale and position: (1, 1, 0) * 2 + (10, 0, 0) is (12, 2, 0).
  rope.useWorldSpace = false;
  const auto world = rope.WorldPositions();
  ASSERT_EQ(world.size(), 3u);
  EXPECT_TRUE(world[0] == Vector3(10, 0, 0));
  EXPECT_TRUE(world[2] == Vector3(12, 2, 0));
}

TEST_F(LineRendererTest, PositionCountResizesAndIndicesAreChecked) {
  rope.SetPositionCount(2);
  rope.SetPosition(1, {3, 4, 5});
  // Growing keeps the existing points and fills the new one with zero. Valid indices are then 0 to
  // 2.
  rope.SetPositionCount(3);
  EXPECT_TRUE(rope.GetPosition(1) == Vector3(3, 4, 5));
  EXPECT_TRUE(rope.GetPosition(2) == Vector3::zero);
  EXPECT_THROW(rope.SetPosition(3, {}), std::out_of_range);
  EXPECT_THROW(rope.GetPosition(-1), std::out_of_range);
  // A negative count is taken as 0, unlike a negative index, which throws.
  rope.SetPositionCount(-4);
  EXPECT_EQ(rope.positionCount(), 0);
}

}  // namespace
