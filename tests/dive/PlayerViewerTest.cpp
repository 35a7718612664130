/*
 * Checks how the diver's visible model reacts to movement and spear states, and how a snapped
 * object copies a position. The fixture wires a viewer to a model, a harpoon and a hands rig; the
 * tests then call the viewer's handlers directly and read the result at once. The snaper has no
 * handler to call, so its test steps a frame before each reading.
 */
#include "dive/DiveFixture.h"
#include "dive/PlayerViewer.h"
#include "dive/PositionSnaper.h"

#include <gtest/gtest.h>

namespace {

using game::PlayerMovement;
using game::SpearState;

class PlayerViewerTest : public test::DiveTest {
 protected:
  void SetUp() override {
    MakeEquipment();
    engine::GameObject& player = MakePlayer();
    model = &engine::CreateGameObject("Model", &player.transform());
    harpoon = &engine::CreateGameObject("Harpoon", &model->transform());
    // The player is inactive while the viewer is added and its fields are filled, so that
    // activation finds the references in place.
    player.SetActive(false);
    viewer = &player.AddComponent<game::PlayerViewer>();
    viewer->_movement = movement;
    viewer->_graphicsParrent = &model->transform();
    viewer->_harpoon = harpoon;
    viewer->_handsRig = &model->AddComponent<engine::Rig>();
    player.SetActive(true);
    StepFrames(1);
  }
  engine::GameObject* model = nullptr;
  engine::GameObject* harpoon = nullptr;
  game::PlayerViewer* viewer = nullptr;
};

TEST_F(PlayerViewerTest, FlippersKickFasterSwimmingAndFastestWithAFishOnTheSpear) {
  const struct {
    engine::Vector2 velocity;
    SpearState spear;
    float rate;
  } cases[] = {
      {{0.0f, 0.0f}, SpearState::Idle, 2.0f},
      {{0.7f, 0.0f}, SpearState::Idle, 2.0f},  // squared speed 0.49: still idle
      {{0.0f, -0.8f}, SpearState::Idle, 4.0f},
      {{0.0f, 0.0f}, SpearState::Stuck, 6.0f},
      {{3.0f, 0.0f}, SpearState::Stuck, 6.0f},
  };
  // The fourth pair of numbers to compare is 0.8 down, squared 0.64: the step from rate 2 to 4
  // lies between 0.49 and 0.64. Stuck gives 6 both at rest and at speed 3, so it outranks the
  // speed.
  for (const auto& c : cases) {
    body->SetVelocity(c.velocity);
    viewer->OnStateChange(c.spear);
    EXPECT_EQ(viewer->FlipperRate(), c.rate) << c.velocity.x << ", " << c.velocity.y;
  }
}

TEST_F(PlayerViewerTest, TheModelFacesTheStickSideAndShowsTheHarpoonWhileAimingOrFiring) {
  EXPECT_FALSE(harpoon->activeSelf());
  viewer->OnJoysticMove({-0.5f, 1.0f});
  EXPECT_EQ(model->transform().localScale().x, -1.0f);
  viewer->OnJoysticMove({0.5f, 1.0f});
  EXPECT_EQ(model->transform().localScale().x, 1.0f);
  viewer->OnStateChange(PlayerMovement::State::Aiming);
  EXPECT_TRUE(harpoon->activeSelf());
  EXPECT_EQ(viewer->_handsRig->weight(), 1.0f);
  viewer->OnStateChange(SpearState::Returning);  // leaves both as they are
  EXPECT_TRUE(harpoon->activeSelf());
  viewer->OnStateChange(SpearState::Idle);
  EXPECT_FALSE(harpoon->activeSelf());
  EXPECT_EQ(viewer->_handsRig->weight(), 0.0f);
}

TEST_F(PlayerViewerTest, ASnaperFollowsItsTargetWhileActiveAndItsDefaultOtherwise) {
  engine::GameObject& target = engine::CreateGameObject("Target");
  target.transform().SetPosition({3.0f, 4.0f, 0.0f});
  engine::GameObject& fallback = engine::CreateGameObject("Default");
  fallback.transform().SetPosition({-3.0f, 0.0f, 0.0f});
  engine::GameObject& snapped = engine::CreateGameObject("Snapped");
  auto& snaper = snapped.AddComponent<game::PositionSnaper>();
  snaper._target = &target.transform();
  snaper._default = &fallback.transform();
  StepFrames(1);
  // The copy keeps x but sits 1 lower than its source: y 4 becomes 3, and below the default y 0
  // becomes -1.
  EXPECT_EQ(snapped.transform().position(), (engine::Vector3{3.0f, 3.0f, 0.0f}));
  target.SetActive(false);
  StepFrames(1);
  EXPECT_EQ(snapped.transform().position(), (engine::Vector3{-3.0f, -1.0f, 0.0f}));
}

}  // namespace
