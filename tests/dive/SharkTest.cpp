#include "dive/FishHealth.h"
#include "dive/FishMovement.h"
#include "dive/FishFixture.h"
#include "dive/HarpoonSpear.h"
#include "dive/Shark.h"
#include "dive/SharkChargeArrow.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SharkTest : public test::FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    // Far enough back to see the whole run-up: fish out of view stand still.
    camera->transform().SetPosition({0.0f, 0.0f, -30.0f});
  }

  game::Fish& SharkEntry() {
    game::Fish& entry = Entry({"FishMovement", "FishHealth", "Shark"});
    entry._fishInfo._behaviour = game::Fish::Behaviour::Aggresive;
    entry._fishInfo._maxHealth = 200;
    return entry;
  }

  /// A shark at `at`; the player waits at the origin.
  game::Shark& SpawnShark(engine::Vector2 at) { return *Spawn(SharkEntry(), at).Part<game::Shark>(); }

  /// A thin upright slab at x.
  engine::GameObject& Slab(float x) {
    engine::GameObject& slab = engine::CreateGameObject("Slab");
    slab.transform().SetPosition({x, 0.0f, 0.0f});
    auto& slabBody = slab.AddComponent<engine::Rigidbody2D>();
    slabBody.SetBodyType(engine::RigidbodyType2D::Static);
    slab.AddComponent<engine::BoxCollider2D>().SetSize({0.4f, 6.0f});
    return slab;
  }
};

TEST(SharkRam, StrengthGrowsWithDistanceUpToTheRadius) {
  struct Case {
    float distance;
    float strength;
  };
  // 0.5 x 6 x 2 up close, 2 x 6 x 2 at the radius and beyond.
  for (const Case c : {Case{0.0f, 6.0f}, Case{3.0f, 15.0f}, Case{6.0f, 24.0f}, Case{9.0f, 24.0f}}) {
    EXPECT_FLOAT_EQ(game::Shark::RamStrength(c.distance, 6.0f, 2.0f), c.strength) << c.distance;
  }
}

TEST_F(SharkTest, WindsUpThenRamsAlongTheAimLockedAtThreeQuartersOfTheCharge) {
  for (const float mass : {1.0f, 3.0f}) {
    body->SetPosition({0.0f, 0.0f});
    game::FishPresenter& fish = game::SpawnFish(SharkEntry(), {4.0f, 0.0f});
    fish.Rigidbody()->SetMass(mass);
    game::Shark& shark = *fish.Part<game::Shark>();
    engine::Rigidbody2D* sharkBody = fish.Rigidbody();
    int starts = 0;
    int rams = 0;
    auto s1 = shark._onAttackStart.Subscribe([&] { ++starts; });
    auto s2 = shark._onAttack.Subscribe([&] { ++rams; });
    StepFrames(1);
    ASSERT_TRUE(shark.Attacking());
    EXPECT_FALSE(shark.Presenter()->Movement()->CanMove());

    // Still turning: the player slips below; then the aim locks and the player leaves.
    StepSeconds(1.0);
    body->SetPosition({4.0f, -3.0f});
    StepSeconds(0.95);
    body->SetPosition({4.0f, 40.0f});
    StepSeconds(0.5);
    ASSERT_EQ(rams, 0);
    while (rams == 0) StepFrames(1);
    const engine::Vector2 v = sharkBody->velocity();
    EXPECT_NEAR(v.magnitude(), 24.0f, 0.8f) << mass;  // the push scales with mass: the speed does not
    EXPECT_LT(v.y, -20.0f) << "rams where the player was when the aim locked";
    EXPECT_EQ(starts, 1) << "no new wind-up while one runs";
    StepSeconds(0.9);
    EXPECT_FALSE(shark.Attacking());
    EXPECT_TRUE(shark.Presenter()->Movement()->CanMove());
    engine::Destroy(shark.gameObject());
    StepFrames(1);
  }
}

TEST_F(SharkTest, TheChargeArrowFillsOverTheWindUpAndHidesWithTheRam) {
  game::FishPresenter& fish = game::SpawnFish(SharkEntry(), {4.0f, 0.0f});
  game::Shark& shark = *fish.Part<game::Shark>();
  ASSERT_TRUE(shark._arrow);
  engine::GameObject& warning = shark._arrow->transform().parent()->gameObject();
  EXPECT_FALSE(warning.activeSelf());
  StepFrames(1);
  EXPECT_EQ(warning.transform().parent(), fish.Graphics()) << "the warning rides on the model";
  EXPECT_TRUE(warning.activeSelf());
  StepSeconds(1.25);
  EXPECT_NEAR(shark._arrow->Fill(), 0.5f, 0.05f);
  StepSeconds(1.3);
  EXPECT_FALSE(warning.activeSelf());
}

TEST_F(SharkTest, RammingScenerySticksItForThreeSecondsButNotThePlayerOrTheSpear) {
  enum class Obstacle { Wall, Fish, Spear, Player };
  struct Case {
    Obstacle obstacle;
    bool stuck;
  };
  for (const Case c : {Case{Obstacle::Wall, true}, Case{Obstacle::Fish, true}, Case{Obstacle::Spear, false},
                       Case{Obstacle::Player, false}}) {
    body->SetPosition({0.0f, 0.0f});
    body->SetVelocity({});
    game::FishHealth* victim = nullptr;
    engine::GameObject* obstacle = nullptr;
    if (c.obstacle == Obstacle::Wall) obstacle = &Slab(2.5f);
    if (c.obstacle == Obstacle::Spear) {
      obstacle = &Slab(2.5f);
      auto& spear = obstacle->AddComponent<game::HarpoonSpear>();
      spear.SetEnabled(false);  // a spear lying still in the water
      obstacle->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
      obstacle->GetComponent<engine::Rigidbody2D>()->SetSimulated(true);
    }
    if (c.obstacle == Obstacle::Fish) {
      game::Fish& entry = Entry();
      entry._fishInfo._maxHealth = 50;
      game::FishPresenter& fish = Spawn(entry, {2.5f, 0.0f});
      fish.Movement()->SetCanMove(false);
      fish.Rigidbody()->SetBodyType(engine::RigidbodyType2D::Kinematic);
      victim = fish.Part<game::FishHealth>();
      obstacle = &fish.gameObject();
    }
    game::Shark& shark = SpawnShark({5.0f, 0.0f});
    game::FishMovement& sharkMovement = *shark.Presenter()->Movement();
    StepSeconds(3.0);  // the ram came at 2.5 s
    EXPECT_EQ(shark.Stuck(), c.stuck) << static_cast<int>(c.obstacle);
    if (victim) {
      EXPECT_EQ(victim->CurrentHealth(), 20);
    }
    if (c.stuck) {
      StepSeconds(2.4);  // the recovery is over, the shark still is not free
      EXPECT_FALSE(sharkMovement.CanMove());
      EXPECT_FALSE(shark.Attacking());
      body->SetPosition({-30.0f, 0.0f});  // out of reach, so it does not wind up again at once
      StepSeconds(0.3);
      EXPECT_FALSE(shark.Stuck());
      EXPECT_TRUE(sharkMovement.CanMove());
    }
    engine::Destroy(shark.gameObject());
    if (obstacle) engine::Destroy(*obstacle);
    StepFrames(1);
  }
}

// What is seen of the shark and what it hits with turn together: upright while it swims
// (unless its entry weights the model's pitch), along its aim while it rams.
TEST_F(SharkTest, ItsColliderAndLookTiltTogetherUprightWhenSwimmingAlongTheAimWhenRamming) {
  struct Case {
    const char* name;
    engine::Vector2 shark;    // the player waits at the origin
    engine::Vector2 heading;  // set while it swims
    float pitchWeight;        // the entry's weight of the model's pitch
    double seconds;
    float tilt;  // degrees, counter-clockwise
  };
  const Case cases[] = {
      {"swimming diagonally stays upright", {10.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, 0.6, 0.0f},
      {"a pitched model tilts the body with it", {10.0f, 0.0f}, {1.0f, 1.0f}, 1.0f, 0.6, 45.0f},
      {"ramming down-left from up-right", {4.0f, 4.0f}, {}, 0.0f, 2.6, 45.0f},
      {"ramming up-right from down-left", {-3.0f, -3.0f}, {}, 0.0f, 2.6, 45.0f},
      {"ramming down-right from up-left", {-4.0f, 2.0f}, {}, 0.0f, 2.6, -26.57f},
  };
  for (const Case& c : cases) {
    body->SetPosition({0.0f, 0.0f});
    game::Fish& entry = SharkEntry();
    entry._fishView._rotationMultiplier = {c.pitchWeight, 1.0f, 0.0f};
    entry._fishMovement._colliderSize = {3.0f, 0.6f};  // long and thin, so a tilt shows
    game::FishPresenter& fish = Spawn(entry, c.shark);
    game::Shark& shark = *fish.Part<game::Shark>();
    if (c.heading != engine::Vector2::zero) {
      fish.Movement()->SetCanMove(false);
      fish.Direction = c.heading;
    }
    StepSeconds(c.seconds);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, fish.Rigidbody()->rotation()), c.tilt, 1.0f) << c.name;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, fish.Graphics()->eulerAngles().z), c.tilt, 1.0f)
        << c.name << ": the model shows the body's tilt, once";
    // A point 1.2 along the shark's length is inside only a capsule turned with it.
    const float a = c.tilt * engine::Mathf::Deg2Rad;
    const engine::Vector2 along{std::cos(a) * 1.2f, std::sin(a) * 1.2f};
    EXPECT_TRUE(fish.GetComponent<engine::CapsuleCollider2D>()->OverlapPoint(fish.Rigidbody()->position() + along))
        << c.name;
    if (c.heading == engine::Vector2::zero) {
      body->SetPosition({-60.0f, 0.0f});  // gone: after the recovery it swims upright again
      StepSeconds(1.5);
      EXPECT_FALSE(shark.Attacking()) << c.name;
      EXPECT_NEAR(shark.Tilt(), 0.0f, 0.01f) << c.name;
    }
    engine::Destroy(fish.gameObject());
    StepFrames(1);
  }
}

TEST_F(SharkTest, ADeadSharkStopsItsWindUp) {
  game::Shark& shark = SpawnShark({4.0f, 0.0f});
  int rams = 0;
  auto sub = shark._onAttack.Subscribe([&] { ++rams; });
  StepSeconds(1.0);
  ASSERT_TRUE(shark.Attacking());
  shark.Presenter()->Part<game::FishHealth>()->TakeDamage(500);
  EXPECT_FALSE(shark._arrow->transform().parent()->gameObject().activeSelf());
  engine::Ref<game::Shark> alive(shark);
  StepSeconds(1.6);  // past the moment of the ram, and the carcass is gone
  EXPECT_EQ(rams, 0);
  EXPECT_FALSE(alive);
}

}  // namespace
