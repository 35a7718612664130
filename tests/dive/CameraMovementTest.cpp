/*
 * Checks the camera that follows a target and the on-screen joystick. The camera is reached
 * through static calls that act on its single instance, so a test has to make one with MakeCamera
 * before setting targets. The joystick tests look at which arrow lights for a direction and how
 * far the stick may leave its base.
 */
#include "dive/CameraMovement.h"
#include "dive/JoystickView.h"
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using game::CameraMovement;

class CameraMovementTest : public test::RuntimeTest {
 protected:
  engine::Transform& Point(const char* name, engine::Vector3 at) {
    engine::GameObject& object = engine::CreateGameObject(name);
    object.transform().SetPosition(at);
    return object.transform();
  }
  // The object is inactive while its fields are set, so the camera starts up with a target and an
  // offset already known.
  CameraMovement& MakeCamera(engine::Transform& target, bool takeZ) {
    engine::GameObject& object = engine::CreateGameObject("Camera");
    object.SetActive(false);
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<CameraMovement>();
    camera._target = &target;
    camera._takeTargetZ = takeZ;
    camera._offset = {0.0f, 1.0f, -10.0f};
    object.SetActive(true);
    return camera;
  }
};

TEST_F(CameraMovementTest, SetPreviousTargetSwapsBackToTheTargetBeforeTheCurrentOne) {
  engine::Transform& start = Point("Start", {});
  engine::Transform& a = Point("A", {5.0f, 0.0f, 0.0f});
  engine::Transform& b = Point("B", {-5.0f, 0.0f, 0.0f});
  MakeCamera(start, false);
  CameraMovement::SetTarget(&a);
  CameraMovement::SetTarget(&b);
  // The targets ran Start, A, B. Going back swaps the current and the previous one, so B is
  // remembered and Start is forgotten.
  CameraMovement::SetPreviousTarget();
  EXPECT_EQ(CameraMovement::Instance()->Target(), &a);
  EXPECT_EQ(CameraMovement::Instance()->PreviousTarget(), &b);
  // While this static flag is false, SetTarget is ignored and the camera keeps A.
  CameraMovement::CanChangeTransform = false;
  CameraMovement::SetTarget(&start);
  EXPECT_EQ(CameraMovement::Instance()->Target(), &a);
}

TEST_F(CameraMovementTest, TheFollowEasesTowardsTheTargetAndHoldsTheDefaultDepthWithoutTakeZ) {
  engine::Transform& target = Point("Target", {0.0f, 0.0f, 0.0f});
  CameraMovement& camera = MakeCamera(target, false);
  target.SetPosition({4.0f, -6.0f, 3.0f});
  // A tenth of a second is enough to start moving but not to arrive, which tells easing from a
  // jump.
  StepSeconds(0.1);
  const engine::Vector3 early = camera.transform().position();
  EXPECT_GT(early.x, 0.0f);
  EXPECT_LT(early.x, 3.0f);  // smoothed, not snapped
  StepSeconds(3.0);
  const engine::Vector3 settled = camera.transform().position();
  // The camera settles at target plus offset: x is 4 and y is -6 + 1 = -5. Depth stays at -10
  // instead of 3 - 10 = -7, because the target's z is not taken.
  EXPECT_NEAR(settled.x, 4.0f, 0.01f);
  EXPECT_NEAR(settled.y, -5.0f, 0.01f);
  EXPECT_FLOAT_EQ(settled.z, -10.0f);
}

TEST(JoystickViewTest, ExactlyTheArrowOfTheDirectionsQuadrantLights) {
  // A direction on an axis needs a side too: zero counts with the negative half, so straight right
  // shares arrow 1 with down-right, and straight up shares arrow 3 with up-left.
  const std::pair<engine::Vector2, int> cases[] = {
      {{1.0f, 1.0f}, 0}, {{1.0f, 0.0f}, 1}, {{1.0f, -1.0f}, 1}, {{0.0f, -1.0f}, 2},
      {{-1.0f, 0.0f}, 2}, {{-1.0f, 1.0f}, 3}, {{0.0f, 1.0f}, 3},
  };
  for (const auto& [direction, arrow] : cases)
    EXPECT_EQ(game::JoystickView::Quadrant(direction), arrow) << direction.x << ", " << direction.y;
}

// The stick's reach is set for the reference screen; in a window drawn at half that
// size the ring is half as wide, and a stick moved the full pixel reach left its ring.
TEST_F(CameraMovementTest, TheJoystickStickKeepsToItsRingAtHalfTheReferenceSize) {
  engine::GameObject& canvas = engine::CreateGameObject("Canvas");
  // The scale halves the reach to 110 * 0.5 = 55 pixels, so a pull of 300 to the right ends at 100
  // + 55 = 155, and one downwards at 100 - 55 = 45.
  canvas.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  engine::GameObject& base = engine::CreateGameObject("Joystick", &canvas.transform());
  base.transform().SetPosition({100.0f, 100.0f, 0.0f});
  engine::GameObject& stick = engine::CreateGameObject("Stick", &base.transform());
  auto& view = base.AddComponent<game::JoystickView>();
  view._stick = &stick.transform();
  view._maxStickDistance = 110.0f;
  const std::pair<engine::Vector2, engine::Vector2> cases[] = {
      {{20.0f, 0.0f}, {120.0f, 100.0f}},    // within reach: follows the finger
      {{300.0f, 0.0f}, {155.0f, 100.0f}},   // held at half of 110 pixels
      {{0.0f, -300.0f}, {100.0f, 45.0f}},
  };
  for (const auto& [direction, at] : cases) {
    // Each move is measured from the base and not from where the stick was, so the cases do not
    // affect one another.
    view.OnMove(direction);
    EXPECT_NEAR(stick.transform().position().x, at.x, 1e-3f) << direction.x << ", " << direction.y;
    EXPECT_NEAR(stick.transform().position().y, at.y, 1e-3f) << direction.x << ", " << direction.y;
  }
}

}  // namespace
