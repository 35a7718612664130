#include "dive/AirBarrel.h"
#include "dive/DiveFixture.h"
#include "dive/PlayerHydrogen.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

class PlayerHydrogenTest : public test::DiveTest {
 protected:
  void SetUp() override {
    MakeEquipment();
    MakePlayer();
    StepFrames(1, 0.1);  // later Updates called by hand read a frame time of 0.1 s
  }
  /// Puts the player at `depth` with `velocity`, without letting physics move it.
  void Place(float depth, engine::Vector2 velocity) {
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetPosition({0.0f, 8.0f - depth});
    body->SetVelocity(velocity);
  }
};

TEST_F(PlayerHydrogenTest, ConsumptionByDepthTurboAndDescent) {
  struct Case {
    float depth;
    bool turbo;
    engine::Vector2 velocity;
    float perSecond;
  };
  const Case cases[] = {
      {10.0f, false, {0.0f, 0.0f}, 0.5f},
      {10.0f, true, {0.0f, 0.0f}, 0.5f},   // turbo standing still costs nothing extra
      {10.0f, true, {2.0f, 0.0f}, 1.0f},   // turbo while moving
      {10.0f, false, {0.0f, -3.0f}, 0.5f}, // sinking within the rating is free
      {20.0f, false, {0.0f, 0.0f}, 1.0f},  // at the rating the depth factor applies...
      {20.0f, false, {0.0f, -1.0f}, 1.0f}, // ...but not the descent cost
      {30.0f, false, {0.0f, -2.0f}, 7.0f}, // 1 + 3 per unit of descent speed
      {30.0f, true, {1.0f, 0.0f}, 2.0f},
      {30.0f, false, {0.0f, 2.0f}, 1.0f},  // rising costs nothing extra
  };
  for (const Case& c : cases) {
    Place(c.depth, c.velocity);
    tank->Turbo = c.turbo;
    tank->SetHydrogenAmount(50.0f);
    tank->Update();
    EXPECT_NEAR(50.0f - tank->HydrogenAmount(), c.perSecond * engine::Time::deltaTime(), 1e-4f)
        << "depth " << c.depth << " turbo " << c.turbo << " vy " << c.velocity.y;
  }
  EXPECT_FLOAT_EQ(tank->MaxDepthReached(), 30.0f);
}

TEST_F(PlayerHydrogenTest, RunningDryRaisesTheEndOnceUntilARevive) {
  int ended = 0;
  auto subscription = tank->_onHydrogenEnded.Subscribe([&] { ++ended; });
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), kTank - 0.05f);  // full at start, then one frame of use
  tank->RemoveHydrogen(500.0f);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 0.0f);
  tank->RemoveHydrogen(10.0f);
  tank->Update();
  EXPECT_EQ(ended, 1);
  tank->Revive();
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 0.4f * kTank);
  tank->SetHydrogenAmount(-1.0f);
  EXPECT_EQ(ended, 2);
}

TEST_F(PlayerHydrogenTest, NegativeAmountsAreIgnoredAndTheTankNeverOverflows) {
  tank->SetHydrogenAmount(40.0f);
  tank->AddHydrogen(-10.0f);
  tank->RemoveHydrogen(-10.0f);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 40.0f);
  tank->AddHydrogen(1000.0f);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), kTank);
}

}  // namespace
