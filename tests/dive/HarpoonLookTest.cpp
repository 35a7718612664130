/*
 * Checks what the player sees and hears of the harpoon: the spring behind the rope's wave, the
 * rope line, the turning gun and reel, the aim cone and the sounds. The spring tests need no
 * scene. The others share a fixture where no shot is fired: they set the spear's state and the aim
 * by hand, or pass a state straight to the component, and then check how it follows.
 */
#include "dive/GrapplingRopeDrawer.h"
#include "dive/HarpoonRotator.h"
#include "dive/HarpoonSpear.h"
#include "dive/HarpoonViewer.h"
#include "dive/PlayerHarpoon.h"
#include "dive/PlayerSounds.h"
#include "dive/RangeViewer.h"
#include "dive/Spring.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/LineRenderer.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::SpearState;

TEST(SpringTest, OneStepPullsTheVelocityThenMovesTheValueByIt) {
  game::Spring spring;
  spring.SetStrength(800.0f);
  spring.SetDamper(14.0f);
  spring.SetValue(0.5f);
  spring.SetVelocity(2.0f);
  spring.Update(0.02f);
  // The pull is towards the target 0 and the damper works against the velocity: 800 * -0.5 - 28 =
  // -428, times 0.02 is -8.56, which turns 2 into -6.56.
  const float velocity = 2.0f + (800.0f * (0.0f - 0.5f) - 2.0f * 14.0f) * 0.02f;
  EXPECT_FLOAT_EQ(spring.Velocity(), velocity);
  // The value moves by the new velocity: 0.5 - 6.56 * 0.02 = 0.3688. Moving by the old one would
  // give 0.54, so the order of the two updates matters.
  EXPECT_FLOAT_EQ(spring.Value(), 0.5f + velocity * 0.02f);
  spring.Reset();
  EXPECT_EQ(spring.Value(), 0.0f);
  EXPECT_EQ(spring.Velocity(), 0.0f);
}

TEST(SpringTest, AKickedSpringSwingsAndSettlesOnItsTarget) {
  struct Case {
    float strength, damper, kick;
  };
  for (const Case c : {Case{800.0f, 14.0f, 15.0f}, Case{300.0f, 8.0f, 30.0f}, Case{1500.0f, 30.0f, 5.0f}}) {
    game::Spring spring;
    spring.SetStrength(c.strength);
    spring.SetDamper(c.damper);
    // The value starts on its target 0, so without this kick nothing would move.
    spring.SetVelocity(c.kick);
    float widest = 0.0f;
    for (int step = 0; step < 150; ++step) {  // three seconds of physics steps
      spring.Update(0.02f);
      // The peak tells a spring that swung and settled from one that never moved, since both end
      // near 0.
      widest = std::max(widest, std::abs(spring.Value()));
    }
    EXPECT_GT(widest, 0.02f) << c.strength;
    EXPECT_LT(std::abs(spring.Value()), 1e-3f) << c.strength;
  }
}

/// A gun on its pivot and a spear without a body: the tests set the spear's state and place it.
class HarpoonLookTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    engine::GameObject& gunObject = engine::CreateGameObject("Pivot");
    rotator = &gunObject.AddComponent<game::HarpoonRotator>();
    gunEnd = &engine::CreateGameObject("Muzzle", &gunObject.transform()).transform();
    gunEnd->SetLocalPosition({0.0f, 1.0f, 0.0f});
    spear = &engine::CreateGameObject("Spear").AddComponent<game::HarpoonSpear>();
    // The references are set before the first frame is stepped at the end of SetUp.
    rotator->_harpoonSpear = spear;
    auto& gun = gunObject.AddComponent<game::PlayerHarpoon>();
    gun._spear = spear;
    gun._firingPoint = gunEnd;
    gun._rotator = rotator;
    StepFrames(1);
  }

  /// The spear out at `at` in `state`.
  void SpearAt(SpearState state, engine::Vector3 at) {
    spear->ChangeState(state);
    spear->transform().SetPosition(at);
  }

  game::HarpoonRotator* rotator = nullptr;
  engine::Transform* gunEnd = nullptr;
  game::HarpoonSpear* spear = nullptr;
};

TEST_F(HarpoonLookTest, TheRopeWobblesOutOfTheGunAndPullsTautAndVanishesAtHome) {
  engine::GameObject& ropeObject = engine::CreateGameObject("Rope");
  auto& line = ropeObject.AddComponent<engine::LineRenderer>();
  auto& drawer = ropeObject.AddComponent<game::GrapplingRopeDrawer>();
  drawer._harpoon = spear;
  drawer._firingPosition = gunEnd;
  drawer.quality = 20;
  StepFrames(1);
  EXPECT_EQ(line.positionCount(), 0) << "no line while the spear is in the gun";

  // Distance of the rope's points from the straight line gun-spear (the line runs along x).
  const auto widest = [&] {
    float most = 0.0f;
    // Measuring along y alone is enough because gun and spear are kept at the same height.
    for (const engine::Vector3 p : line.positions()) most = std::max(most, std::abs(p.y - gunEnd->position().y));
    return most;
  };
  // Taking the muzzle's height makes a straight rope measure 0; at another height the slope of the
  // rope would be counted as a wave.
  const engine::Vector3 out{8.0f, gunEnd->position().y, 0.0f};
  SpearAt(SpearState::Fired, out);
  StepFrames(3);
  // The quality counts segments, so 20 of them need 21 points, running from the spear at index 0
  // to the muzzle at index 20.
  ASSERT_EQ(line.positionCount(), 21);
  EXPECT_EQ(line.GetPosition(0), out);
  EXPECT_EQ(line.GetPosition(20), gunEnd->position());
  EXPECT_GT(widest(), 0.05f) << "the kick makes a wave";
  StepSeconds(2.0);
  EXPECT_LT(widest(), 1e-3f) << "the wave has died out";

  SpearAt(SpearState::Idle, gunEnd->position());
  StepFrames(1);
  EXPECT_EQ(line.positionCount(), 0);
  // Coming home also puts the spring back to 0, so the wave of the next shot comes from a new kick
  // and not from leftover motion.
  EXPECT_EQ(drawer.spring().Value(), 0.0f);
  SpearAt(SpearState::Fired, out);
  StepFrames(3);
  EXPECT_GT(widest(), 0.05f) << "every shot kicks the rope again";
}

TEST_F(HarpoonLookTest, TheGunTurnsOverToTheAimedSideAndItsReelWindsOnlyWhileReelingOrFighting) {
  engine::GameObject& graphics = engine::CreateGameObject("Gun", &rotator->transform());
  engine::GameObject& reel = engine::CreateGameObject("Reel", &graphics.transform());
  auto& viewer = rotator->gameObject().AddComponent<game::HarpoonViewer>();
  viewer._graphics = &graphics.transform();
  viewer._rotator = rotator;
  viewer._spear = spear;
  viewer._cylinder = &reel.transform();
  viewer._cylinderRotationSpeed = {0.0f, 0.0f, 90.0f};

  struct Case {
    engine::Vector2 aim;
    float z;
  };
  // Aiming left turns the graphics to -90 and aiming right to 90. The last aim has x = 0 and comes
  // while the gun is on the right, where it stays at 90.
  for (const Case c : {Case{{-1.0f, 0.2f}, -90.0f}, Case{{1.0f, 0.2f}, 90.0f}, Case{{0.0f, 1.0f}, 90.0f}}) {
    rotator->OnJoystickMove(c.aim);
    StepFrames(1);
    const engine::Quaternion expected = engine::Quaternion::Euler(180.0f, 0.0f, c.z);
    // Compares by angle because a quaternion and its negative describe the same rotation, so
    // comparing components could fail on equal poses.
    EXPECT_LT(engine::Quaternion::Angle(graphics.transform().localRotation(), expected), 0.01f) << c.aim.x;
  }

  struct Winding {
    SpearState state;
    bool turns;
  };
  for (const Winding w : {Winding{SpearState::Fired, false}, Winding{SpearState::Floating, false},
                          Winding{SpearState::Stuck, true}, Winding{SpearState::Returning, true}}) {
    // Puts the reel back, so the angle measured below belongs to this state alone.
    reel.transform().SetLocalRotation(engine::Quaternion::identity);
    SpearAt(w.state, {3.0f, 0.0f, 0.0f});
    // At 90 degrees a second, half a second gives 45. The wait has to stay short, as Angle gives
    // the smaller angle between two rotations and would fold back beyond 180.
    StepSeconds(0.5);
    const float turned = engine::Quaternion::Angle(reel.transform().localRotation(), engine::Quaternion::identity);
    if (w.turns) {
      EXPECT_NEAR(turned, 45.0f, 1.0f) << static_cast<int>(w.state);
    } else {
      EXPECT_EQ(turned, 0.0f) << static_cast<int>(w.state);
    }
  }
}

TEST_F(HarpoonLookTest, TheAimConeShowsOnlyWhileAimingAtTheGunInTheFacingSidesRestRotation) {
  engine::GameObject& range = engine::CreateGameObject("AimRange");
  auto& viewer = range.AddComponent<game::RangeViewer>();
  viewer._player = rotator;
  // Away from the origin, so a cone that merely stays at its default place fails the position
  // check.
  rotator->transform().SetPosition({2.0f, -3.0f, 0.0f});

  struct Case {
    game::PlayerMovement::State state;
    engine::Vector2 aim;
  };
  // The middle case switches the cone off between two aiming ones, so the third also proves that
  // OnStateChange can bring an inactive object back, now for the other side.
  for (const Case c : {Case{game::PlayerMovement::State::Aiming, {-1.0f, 0.3f}},
                       Case{game::PlayerMovement::State::Movement, {-1.0f, 0.3f}},
                       Case{game::PlayerMovement::State::Aiming, {1.0f, -0.3f}}}) {
    rotator->OnJoystickMove(c.aim);
    viewer.OnStateChange(c.state);
    StepFrames(1);
    const bool aiming = c.state == game::PlayerMovement::State::Aiming;
    EXPECT_EQ(range.activeSelf(), aiming);
    // Place and rotation count only while the cone is visible.
    if (!aiming) continue;
    EXPECT_EQ(range.transform().position(), (engine::Vector3{2.0f, -3.0f, 0.0f}));
    EXPECT_LT(engine::Quaternion::Angle(range.transform().rotation(), rotator->StartingRotation), 0.01f);
    // The cone's middle points straight out to the side aimed at.
    EXPECT_NEAR(range.transform().up().x, c.aim.x > 0.0f ? 1.0f : -1.0f, 1e-4f);
  }
}

TEST_F(HarpoonLookTest, EachSpearStateHasItsSound) {
  engine::GameObject& object = engine::CreateGameObject("Sounds");
  auto& sounds = object.AddComponent<game::PlayerSounds>();
  auto& shots = object.AddComponent<engine::AudioSource>();
  // Keeps both sources silent until a state change, so the clips and play counts seen below come
  // from OnStateChange.
  shots.playOnAwake = false;
  engine::GameObject& reelObject = engine::CreateGameObject("Reel");
  auto& reel = reelObject.AddComponent<engine::AudioSource>();
  reel.playOnAwake = false;
  reel.loop = true;
  reel.SetClip(engine::AudioClip("reel", 0.5f));
  sounds._playerSounds = &shots;
  sounds._reelSource = &reel;
  sounds._harpoonFire = engine::AudioClip("fire", 0.3f);
  sounds._harpoonReturn = engine::AudioClip("return", 0.3f);
  sounds._harpoonStuck = engine::AudioClip("stuck", 0.3f);
  StepFrames(1);

  struct Case {
    SpearState state;
    const char* oneShot;  // empty: none
    bool reeling;
  };
  // The states follow the course of a hit, and the order matters: the reel starts at Stuck, has to
  // run on through Floating and Returning, and stops at Idle.
  for (const Case c : {Case{SpearState::Fired, "fire", false}, Case{SpearState::Stuck, "stuck", true},
                       Case{SpearState::Floating, "", true}, Case{SpearState::Returning, "", true},
                       Case{SpearState::Idle, "return", false}}) {
    // Drops the one-shot of the previous state, so that voices() lists just what this change
    // plays.
    shots.Stop();
    const std::uint64_t reelStarts = reel.playCount();
    sounds.OnStateChange(c.state);
    std::vector<std::string> played;
    for (const engine::AudioVoice& voice : shots.voices()) played.push_back(voice.clip.name());
    EXPECT_EQ(played, std::string(c.oneShot).empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.oneShot})
        << static_cast<int>(c.state);
    EXPECT_EQ(reel.isClipPlaying(), c.reeling) << static_cast<int>(c.state);
    // Stuck is the state that starts the reel. In the others an unchanged play count rules out a
    // restart, which isClipPlaying alone could not tell from a loop that kept running.
    if (c.state != SpearState::Stuck) {
      EXPECT_EQ(reel.playCount(), reelStarts) << "the reel loop runs on unbroken";
    }
  }
}

}  // namespace
