#include "dive/FishHealth.h"
#include "dive/FishFixture.h"
#include "dive/FishMovement.h"
#include "dive/Medusa.h"
#include "dive/MedusaStingView.h"
#include "dive/PlayerHydrogen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

namespace {

class MedusaTest : public test::FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    MakeEquipment();
    tank->SetUsageAmount(0.0f);
    tank->SetHydrogenAmount(kTank);
  }

  /// A jellyfish at `at` that stays where it is; it has seen the player by the end of its first frame.
  game::FishPresenter& SpawnJellyfish(engine::Vector2 at) {
    game::FishPresenter& fish = game::SpawnFish(Entry({"FishMovement", "FishHealth", "Medusa"}), at);
    fish.Movement()->SetCanMove(false);
    return fish;
  }

  /// Another body with a tank, at `at`.
  game::PlayerHydrogen& OtherTank(engine::Vector2 at) {
    engine::GameObject& other = engine::CreateGameObject("Other diver");
    other.transform().SetPosition({at.x, at.y, 0.0f});
    other.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    other.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    auto& otherTank = other.AddComponent<game::PlayerHydrogen>();
    otherTank.SetUsageAmount(0.0f);
    return otherTank;
  }
};

TEST_F(MedusaTest, StingsEveryTankWithinReachATenthOfItsMaximumAfterTheDelay) {
  game::FishPresenter& jelly = SpawnJellyfish({2.0f, 0.0f});  // near enough to see the player
  presenter->IsAvailable = false;                               // stung even out of play
  game::PlayerHydrogen& near = OtherTank({7.5f, 0.0f});         // 5.5 from the jellyfish
  game::PlayerHydrogen& far = OtherTank({-6.0f, 0.0f});         // 8 from it
  auto* medusa = jelly.Part<game::Medusa>();
  ASSERT_TRUE(medusa);
  StepFrames(1);
  ASSERT_TRUE(medusa->Attacking());
  StepSeconds(2.4);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 100.0f) << "not before the delay";
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 90.0f);
  EXPECT_FLOAT_EQ(near.HydrogenAmount(), 90.0f);
  EXPECT_FLOAT_EQ(far.HydrogenAmount(), 100.0f);
}

TEST_F(MedusaTest, OneStingAtATimeWhileThePlayerStaysNear) {
  game::FishPresenter& jelly = SpawnJellyfish({2.0f, 0.0f});
  int gathered = 0;
  auto sub = jelly.Part<game::Medusa>()->_onAttackStart.Subscribe([&] { ++gathered; });
  // The player is seen every frame; the requests during a sting change nothing.
  StepSeconds(2.6 + 1.0 / 60.0);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 90.0f);
  StepSeconds(2.5);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 80.0f);
  EXPECT_EQ(gathered, 3);  // the third gathers now
}

TEST_F(MedusaTest, ADeadJellyfishDoesNotSting) {
  game::FishPresenter& jelly = SpawnJellyfish({2.0f, 0.0f});
  StepSeconds(1.0);
  jelly.Part<game::FishHealth>()->TakeDamage(100);
  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 100.0f);
}

}  // namespace
