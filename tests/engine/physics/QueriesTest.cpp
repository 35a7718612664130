/*
 * Checks overlap and ray queries against a small row of colliders built by the fixture's
 * constructor, plus outlines, edges and transformed boxes added by single tests. Queries run
 * straight after the objects are created, with no step in between, so colliders must be findable
 * at once. Results are narrowed by layer mask and by the two Physics2D query settings, which the
 * tests switch off after checking the default behaviour.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using engine::Collider2D;
using engine::LayerMask;
using engine::Physics2D;
using engine::Vector2;
using ::testing::UnorderedElementsAre;

// Along the x axis: a at 0 (layer 0), b at 3 (layer 1), trigger t at 6 (layer 0).
class QueriesTest : public test::PhysicsTest {
 protected:
  // The colliders cover x from -0.5 to 0.5, 2.5 to 3.5 and 5.5 to 6.5. Only b gets a body, so hits
  // on a must report a null rigidbody.
  QueriesTest() {
    auto& oa = Object("a", {0, 0});
    a = &Circle(oa, 0.5f);
    auto& ob = Object("b", {3, 0});
    ob.SetLayer(1);
    Body(ob);
    b = &Circle(ob, 0.5f);
    auto& ot = Object("t", {6, 0});
    t = &Box(ot, {1, 1}, true);
  }
  Collider2D* a;
  Collider2D* b;
  Collider2D* t;
};

TEST_F(QueriesTest, OverlapCircleFindsWhatTheCircleTouches) {
  // This circle reaches from 0.3 to 1.3 and so cuts into a. The next one covers 1 to 2 and falls
  // in the gap before b, while radius 1.2 covers 0.3 to 2.7 and meets both.
  EXPECT_EQ(Physics2D::OverlapCircle({0.8f, 0}, 0.5f), a);
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 0.5f), nullptr);
  EXPECT_THAT(Physics2D::OverlapCircleAll({1.5f, 0}, 1.2f), UnorderedElementsAre(a, b));
  EXPECT_THAT(Physics2D::OverlapCircleAll({3, 0}, 10), UnorderedElementsAre(a, b, t));
  // The mask lists the layers to keep, so this finds b alone, and its complement below finds the
  // two on layer 0.
  EXPECT_THAT(Physics2D::OverlapCircleAll({3, 0}, 10, LayerMask::Of({1})), UnorderedElementsAre(b));
  EXPECT_THAT(Physics2D::OverlapCircleAll({3, 0}, 10, ~LayerMask::Of({1})), UnorderedElementsAre(a, t));

  // The same circle found t above, so its absence now comes from the setting.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_THAT(Physics2D::OverlapCircleAll({3, 0}, 10), UnorderedElementsAre(a, b));
}

TEST_F(QueriesTest, OverlapCircleNonAllocNeverWritesPastTheBuffer) {
  std::array<Collider2D*, 4> buffer{};
  auto* marker = reinterpret_cast<Collider2D*>(&buffer);  // any recognisable non-null value
  // The slots past the stated capacity hold a marker, so a write beyond it shows up as a changed
  // value.
  buffer[2] = marker;
  buffer[3] = marker;

  // Three colliders lie in the circle but the capacity is 2, so the result is the number written
  // and not the number found.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3, 0}, 10, buffer.data(), 2), 2);
  EXPECT_NE(buffer[0], nullptr);
  EXPECT_NE(buffer[1], nullptr);
  EXPECT_NE(buffer[0], buffer[1]);
  EXPECT_EQ(buffer[2], marker);
  EXPECT_EQ(buffer[3], marker);

  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3, 0}, 10, buffer.data(), 4), 3);
  EXPECT_EQ(buffer[3], marker);
  // With a capacity of 0 the call must report 0 even though the circle covers three colliders.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3, 0}, 10, buffer.data(), 0), 0);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({20, 0}, 1, buffer.data(), 4), 0);
}

TEST_F(QueriesTest, OverlapPointAndColliderOverlapPoint) {
  EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.1f}), b);
  EXPECT_EQ(Physics2D::OverlapPoint({6.4f, 0.4f}), t);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
  // The point lies inside b, but b is on layer 1 and the mask keeps layer 0.
  EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.1f}, LayerMask::Of({0})), nullptr);
  EXPECT_TRUE(a->OverlapPoint({0.4f, 0}));
  EXPECT_FALSE(a->OverlapPoint({0.6f, 0}));
  const engine::Rect bounds = t->bounds();
  // The box is 1 wide around x = 6, which puts its left side at 5.5. The tolerance leaves room for
  // slightly enlarged bounds.
  EXPECT_NEAR(bounds.xMin(), 5.5f, 0.02f);
  EXPECT_NEAR(bounds.yMax(), 0.5f, 0.02f);
}

TEST_F(QueriesTest, RaycastReportsTheNearestHit) {
  // The direction has length 2 on purpose. The distance must still be 4.5 world units, from -5 to
  // a's edge at -0.5, so the direction's length may not scale it.
  const engine::RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, a);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

  // The mask drops layer 0, so the ray passes a and meets b's edge at 2.5. That is 7.5 units along
  // a ray of length 10, hence the fraction 0.75.
  const engine::RaycastHit2D past = Physics2D::Raycast({-5, 0}, {1, 0}, 10, ~LayerMask::Of({0}));
  ASSERT_TRUE(past);
  EXPECT_EQ(past.collider, b);
  EXPECT_EQ(past.rigidbody, b->attachedRigidbody());
  EXPECT_NEAR(past.distance, 7.5f, 1e-4f);
  EXPECT_NEAR(past.fraction, 0.75f, 1e-5f);

  // Four units from -5 end at x = -1, short of a's edge at -0.5.
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 4));
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {0, 1}));

  // A ray that starts inside a collider reports it at distance 0. With the setting below switched
  // off, a is passed over and b is the first hit.
  const engine::RaycastHit2D inside = Physics2D::Raycast({0, 0}, {1, 0});
  EXPECT_EQ(inside.collider, a);
  EXPECT_EQ(inside.distance, 0.0f);
  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, b);
}

TEST_F(QueriesTest, PolygonAndEdgeShapes) {
  // An L-shaped (concave) outline: its notch is empty.
  auto& wreck = Object("wreck", {0, 10});
  // Points are local, so the object's y of 10 is added. The notch covers x from 1 to 2 and y from
  // 11 to 12; a convex hull of these points would wrongly contain (1.5, 11.5) at its edge.
  wreck.AddComponent<engine::PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 11.5f}), wreck.GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 10.5f}), wreck.GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 11.5f}), nullptr);

  auto& floor = Object("floor", {0, -10});
  // The middle point dips to local y = -1, which is world y = -11 at x = 0, where the downward ray
  // lands.
  floor.AddComponent<engine::EdgeCollider2D>().SetPoints({{-5, 0}, {0, -1}, {5, 0}});
  const engine::RaycastHit2D down = Physics2D::Raycast({0, -5}, {0, -1});
  EXPECT_EQ(down.collider, floor.GetComponent<Collider2D>());
  EXPECT_NEAR(down.point.y, -11.0f, 1e-4f);
  const engine::RaycastHit2D up = Physics2D::Raycast({2, -20}, {0, 1});
  EXPECT_EQ(up.collider, floor.GetComponent<Collider2D>()) << "edges are two-sided";
}

TEST_F(QueriesTest, ScaledAndRotatedChildShapesSitWhereTheTransformSays) {
  auto& ship = Object("ship", {0, -30});
  Body(ship, engine::RigidbodyType2D::Kinematic);
  ship.transform().SetEulerAngles(engine::Vector3(0, 0, 90));
  auto& hull = Object("hull", {0, 0}, &ship.transform());
  hull.transform().SetLocalPosition(engine::Vector3(2, 0, 0));  // world (0, -28)
  hull.transform().SetLocalScale(engine::Vector3(2, 1, 1));
  Box(hull, {1, 1});  // 2 wide along the ship's x, which points up
  // The hull covers x from -0.5 to 0.5 and y from -29 to -27. Without the scale its top would be
  // at -27.5 and this point would miss; the next two lie just beyond the top and the side.
  EXPECT_EQ(Physics2D::OverlapPoint({0.4f, -27.1f}), hull.GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, -26.9f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, -28.0f}), nullptr);
}

}  // namespace
