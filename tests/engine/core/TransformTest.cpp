/*
 * Builds small hierarchies and checks how a transform's world pose follows from its own values and
 * those of its ancestors. Moves pass down to descendants, which is seen through positions, the
 * hasChanged flag and a pose stamp. Changing a parent can keep either the world pose or the local
 * one, and later moves must reach only the current children. Results of rotation are compared with
 * a small tolerance, since they are rounded floats.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/RuntimeFixture.h"

namespace {

using TransformTest = test::RuntimeTest;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, ChildFollowsParentRotationScaleAndPosition) {
  auto& parent = engine::CreateGameObject("p");
  auto& child = engine::CreateGameObject("c", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  parent.transform().SetEulerAngles({0, 0, 90});
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees about z to (0, 2, 0), then
  // shifted by the parent's position to (10, 2, 0).
  ExpectNear(child.transform().position(), {10, 2, 0});
  ExpectNear(child.transform().up(), {-1, 0, 0});
  ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()), {1, 0, 0});
  // The same steps take (0, 1, 0) to (0, 2, 0), then (-2, 0, 0), then (8, 0, 0).
  ExpectNear(parent.transform().TransformPoint({0, 1, 0}), {8, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  auto& a = engine::CreateGameObject("a");
  auto& b = engine::CreateGameObject("b");
  b.transform().SetPosition({5, 5, 0});
  b.transform().SetEulerAngles({0, 0, 45});
  a.transform().SetPosition({1, 2, 0});
  a.transform().SetParent(&b.transform(), true);
  ExpectNear(a.transform().position(), {1, 2, 0});
  // Detaching with the world pose kept turns the local position back into (1, 2, 0). The next call
  // keeps those local numbers, so the world position changes instead.
  a.transform().SetParent(nullptr, true);
  a.transform().SetParent(&b.transform(), false);
  ExpectNear(a.transform().localPosition(), {1, 2, 0});
  EXPECT_EQ(b.transform().childCount(), 1);
  // a is already a child of b, so this would close a loop in the hierarchy and is refused.
  EXPECT_THROW(b.transform().SetParent(&a.transform()), std::logic_error);
}

TEST_F(TransformTest, ChildrenByIndexByPathAndSiblingOrder) {
  auto& root = engine::CreateGameObject("root");
  auto& panel = engine::CreateGameObject("Panel", &root.transform());
  auto& button = engine::CreateGameObject("Button", &panel.transform());
  auto& other = engine::CreateGameObject("Other", &root.transform());
  EXPECT_EQ(root.transform().Find("Panel/Button"), &button.transform());
  EXPECT_EQ(root.transform().Find("Panel/Missing"), nullptr);
  EXPECT_EQ(&root.transform().GetChild(1), &other.transform());
  other.transform().SetAsFirstSibling();
  EXPECT_EQ(&root.transform().GetChild(0), &other.transform());
  // Other moved to the front, which pushed Panel from index 0 to 1.
  EXPECT_EQ(panel.transform().GetSiblingIndex(), 1);
  // root has two direct children, at 0 and 1. Button sits below Panel and does not count.
  EXPECT_THROW(root.transform().GetChild(2), std::out_of_range);
}

TEST_F(TransformTest, MovingAnAncestorMarksDescendantsChanged) {
  auto& parent = engine::CreateGameObject("p");
  auto& child = engine::CreateGameObject("c", &parent.transform());
  (void)child.transform().position();
  // The flag has to be cleared by hand, so that the check below sees only what the parent's move
  // set.
  child.transform().hasChanged = false;
  parent.transform().SetPosition({0, 3, 0});
  EXPECT_TRUE(child.transform().hasChanged);
  ExpectNear(child.transform().position(), {0, 3, 0});
}

// The physics step skips bodies whose stamp still holds, so a move that leaves a
// stamp standing would leave a body behind its transform.
TEST_F(TransformTest, APoseStampHoldsUntilAMoveReachesTheTransform) {
  struct Case {
    const char* what;
    // A plain function pointer, so the rows' lambdas capture nothing and receive the whole chain
    // as arguments.
    void (*act)(engine::Transform& grandparent, engine::Transform& parent, engine::Transform& self);
    bool holds;
  };
  const Case cases[] = {
      {"reading", [](auto&, auto&, auto& t) { (void)t.position(), (void)t.lossyScale(); }, true},
      {"a sibling moved", [](auto&, auto& p, auto&) { engine::CreateGameObject("s", &p).transform().SetPosition({1, 0, 0}); }, true},
      {"moved itself", [](auto&, auto&, auto& t) { t.SetLocalPosition({1, 0, 0}); }, false},
      {"turned", [](auto&, auto&, auto& t) { t.SetEulerAngles({0, 0, 30}); }, false},
      {"scaled", [](auto&, auto&, auto& t) { t.SetLocalScale({2, 1, 1}); }, false},
      {"set to the same place", [](auto&, auto&, auto& t) { t.SetLocalPosition(t.localPosition()); }, false},
      {"grandparent moved", [](auto& g, auto&, auto&) { g.SetPosition({0, 4, 0}); }, false},
      // The parent is dirty after its first move, so the second stops at it; the
      // first already reached this transform.
      {"parent moved twice, unread", [](auto&, auto& p, auto&) { p.SetPosition({1, 0, 0}), p.SetPosition({2, 0, 0}); }, false},
      {"re-parented", [](auto& g, auto&, auto& t) { t.SetParent(&g, true); }, false},
  };
  for (const Case& c : cases) {
    // Every case gets a new chain of three, so no change left by one row can affect the next.
    auto& grandparent = engine::CreateGameObject("g").transform();
    auto& parent = engine::CreateGameObject("p", &grandparent).transform();
    auto& self = engine::CreateGameObject("t", &parent).transform();
    const std::uint32_t stamp = self.PoseStamp();
    c.act(grandparent, parent, self);
    EXPECT_EQ(self.PoseUnchangedSince(stamp), c.holds) << c.what;
  }
}

TEST_F(TransformTest, MovesReachTheChildrenOfTheirParentOfTheMoment) {
  auto& a = engine::CreateGameObject("a");
  auto& b = engine::CreateGameObject("b");
  auto& child = engine::CreateGameObject("c", &a.transform());
  auto& gone = engine::CreateGameObject("gone", &a.transform());
  // From here on the child belongs to b, so moving a must leave it where it is and moving b must
  // carry it along.
  child.transform().SetParent(&b.transform(), false);
  (void)child.transform().position();
  a.transform().SetPosition({5, 0, 0});
  ExpectNear(child.transform().position(), {0, 0, 0});
  b.transform().SetPosition({0, 7, 0});
  ExpectNear(child.transform().position(), {0, 7, 0});
  EXPECT_EQ(child.transform().parent(), &b.transform());
  // A destroyed child leaves its parent's list: moving the parent later must not
  // reach the freed transform.
  engine::Destroy(gone);
  // The destroyed object is freed at the end of this frame, so the move below really happens after
  // its transform is gone.
  StepFrames(1);
  a.transform().SetPosition({6, 0, 0});
  // One child was moved to b and the other destroyed, so a has none left.
  EXPECT_EQ(a.transform().childCount(), 0);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  auto& eye = engine::CreateGameObject("eye");
  eye.transform().LookAt(engine::Vector3{0, 0, -5});
  ExpectNear(eye.transform().forward(), {0, 0, -1});
}

}  // namespace
