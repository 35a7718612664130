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
  CameraMovement::SetPreviousTarget();
  EXPECT_EQ(CameraMovement::Instance()->Target(), &a);
  EXPECT_EQ(CameraMovement::Instance()->PreviousTarget(), &b);
  CameraMovement::CanChangeTransform = false;
  CameraMovement::SetTarget(&start);
  EXPECT_EQ(CameraMovement::Instance()->Target(), &a);
}

TEST_F(CameraMovementTest, TheFollowEasesTowardsTheTargetAndHoldsTheDefaultDepthWithoutTakeZ) {
  engine::Transform& target = Point("Target", {0.0f, 0.0f, 0.0f});
  CameraMovement& camera = MakeCamera(target, false);
  target.SetPosition({4.0f, -6.0f, 3.0f});
  StepSeconds(0.1);
  const engine::Vector3 early = camera.transform().position();
  EXPECT_GT(early.x, 0.0f);
  EXPECT_LT(early.x, 3.0f);  // smoothed, not snapped
  StepSeconds(3.0);
  const engine::Vector3 settled = camera.transform().position();
  EXPECT_NEAR(settled.x, 4.0f, 0.01f);
  EXPECT_NEAR(settled.y, -5.0f, 0.01f);
  EXPECT_FLOAT_EQ(settled.z, -10.0f);
}

TEST(JoystickViewTest, ExactlyTheArrowOfTheDirectionsQuadrantLights) {
  const std::pair<engine::Vector2, int> cases[] = {
      {{1.0f, 1.0f}, 0}, {{1.0f, 0.0f}, 1}, {{1.0f, -1.0f}, 1}, {{0.0f, -1.0f}, 2},
      {{-1.0f, 0.0f}, 2}, {{-1.0f, 1.0f}, 3}, {{0.0f, 1.0f}, 3},
  };
  for (const auto& [direction, arrow] : cases)
    EXPECT_EQ(game::JoystickView::Quadrant(direction), arrow) << direction.x << ", " << direction.y;
}

}  // namespace
