/*
 * Drives a particle system with exact frame steps and counts what is alive, covering the steady
 * rate, bursts, cycles, the particle cap and switching on and off. Play starts emission, Stop ends
 * it but lets living particles age out, and Clear removes them at once. The expected counts follow
 * from rate, duration and lifetime, so the tests set those before calling Play.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/media/ParticleSystem.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ParticleSystem;
using engine::Vector3;

// Frames of 1/64 s with 16 particles a second emit one particle every fourth frame, exactly.
constexpr double kFrame = 1.0 / 64;

class ParticleSystemTest : public test::RuntimeTest {
 protected:
  // With playOnAwake off, nothing is emitted until a test calls Play, so counts can be worked out
  // from that moment.
  ParticleSystemTest() {
    bubbles.playOnAwake = false;
    bubbles.rateOverTime = 16;
    bubbles.startLifetime = 1;
    bubbles.startSpeed = 2;
  }

  ParticleSystem& bubbles = engine::CreateGameObject("Bubbles").AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsAtTheRateAndKeepsALifetimesWorth) {
  bubbles.Play();
  StepSeconds(0.5, kFrame);
  EXPECT_EQ(bubbles.particleCount(), 8);
  StepSeconds(1.5, kFrame);
  EXPECT_EQ(bubbles.particleCount(), 16);  // one second of emission alive at any time
  // Strictly less: a particle that reaches its lifetime is gone by the end of that step.
  for (const auto& particle : bubbles.particles()) EXPECT_LT(particle.age, particle.lifetime);
}

TEST_F(ParticleSystemTest, StoppedParticlesDieAtTheirLifetime) {
  bubbles.Play();
  StepSeconds(0.5, kFrame);  // emitted at 1/16 s, 2/16 s, ... 8/16 s
  bubbles.Stop();
  EXPECT_FALSE(bubbles.isPlaying());
  StepSeconds(0.75, kFrame);  // the first four reach one second of age
  // At 1.25 s those emitted at 5/16 to 8/16 s are still under one second old. A quarter second
  // later the last one reaches exactly one second and goes too.
  EXPECT_EQ(bubbles.particleCount(), 4);
  StepSeconds(0.25, kFrame);
  EXPECT_EQ(bubbles.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheEmittersUpAxisAndFeelGravity) {
  // With no spread, particles follow the up axis exactly and their positions can be predicted.
  bubbles.coneAngle = 0;
  bubbles.transform().SetPosition({1, 2, 0});
  bubbles.transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));  // up now points left
  bubbles.Play();
  StepSeconds(0.5, kFrame);
  for (const auto& particle : bubbles.particles()) {
    // Start speed 2 times age: at 0.25 s a particle is 0.5 to the left of the emitter, at (0.5, 2,
    // 0).
    const Vector3 expected = Vector3(1, 2, 0) + Vector3::left * (2 * particle.age);
    EXPECT_NEAR(particle.position.x, expected.x, 1e-4f);
    EXPECT_NEAR(particle.position.y, expected.y, 1e-4f);
  }

  // Clearing does not stop emission, so the next half second brings new particles. They start out
  // sideways, and an upward velocity can come only from the reversed gravity.
  bubbles.Clear();
  bubbles.gravityModifier = -1;  // rising, like air bubbles
  StepSeconds(0.5, kFrame);
  ASSERT_GT(bubbles.particleCount(), 0);
  EXPECT_GT(bubbles.particles()[0].velocity.y, 0.0f);
}

TEST_F(ParticleSystemTest, DirectionsStayInTheConeAndRepeatForASeed) {
  bubbles.coneAngle = 30;
  // With no steady rate, the burst is the only source of particles.
  bubbles.rateOverTime = 0;
  bubbles.burstCount = 50;
  auto burst = [&] {
    // Seeded before Play, since the directions are drawn as particles are emitted. Stop and Clear
    // come first so that each run starts from an empty system and a new cycle.
    engine::Random::InitState(7);
    bubbles.Stop();
    bubbles.Clear();
    bubbles.Play();
    StepFrames(1, kFrame);
    std::vector<Vector3> velocities;
    for (const auto& particle : bubbles.particles()) velocities.push_back(particle.velocity);
    return velocities;
  };
  const auto first = burst();
  ASSERT_EQ(first.size(), 50u);
  for (const Vector3& v : first) EXPECT_LE(Vector3::Angle(v, Vector3::up), 30.01f);
  const auto second = burst();
  // Exact equality is intended: the same seed must repeat the same directions.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i] == second[i]) << i;
}

TEST_F(ParticleSystemTest, LoopingCyclesBurstAgainAndOneShotsFinish) {
  bubbles.rateOverTime = 0;
  bubbles.burstCount = 5;
  bubbles.duration = 0.5f;
  // Long enough that nothing dies during the first count, which makes it 3 bursts of 5.
  bubbles.startLifetime = 5;
  bubbles.Play();
  StepSeconds(1.25, kFrame);  // cycles start at 0, 0.5 and 1.0
  EXPECT_EQ(bubbles.particleCount(), 15);

  bubbles.Stop();
  bubbles.Clear();
  bubbles.looping = false;
  bubbles.Play();
  StepSeconds(1.25, kFrame);
  EXPECT_EQ(bubbles.particleCount(), 5);
  EXPECT_FALSE(bubbles.isEmitting());
  EXPECT_TRUE(bubbles.isPlaying());  // until the last particle dies
  // The total of 5.25 s passes the five-second lifetime of the single burst.
  StepSeconds(4.0, kFrame);
  EXPECT_EQ(bubbles.particleCount(), 0);
  EXPECT_FALSE(bubbles.isPlaying());
}

TEST_F(ParticleSystemTest, OneShotEmitsRateTimesDuration) {
  bubbles.looping = false;
  bubbles.duration = 0.5f;
  bubbles.startLifetime = 5;
  bubbles.Play();
  // 16 a second for 0.5 s makes 8; the remaining 1.5 s must add none.
  StepSeconds(2.0, kFrame);
  EXPECT_EQ(bubbles.particleCount(), 8);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticles) {
  bubbles.rateOverTime = 1000;
  bubbles.burstCount = 30;
  bubbles.maxParticles = 20;
  bubbles.Play();
  // The burst alone exceeds the cap, and the rate offers over a hundred more in these ten frames.
  StepFrames(10, kFrame);
  EXPECT_EQ(bubbles.particleCount(), 20);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAndDeactivatingClears) {
  ParticleSystem& sparks = engine::CreateGameObject("Sparks").AddComponent<ParticleSystem>();
  sparks.rateOverTime = 64;
  StepFrames(4, kFrame);
  EXPECT_TRUE(sparks.isPlaying());
  EXPECT_GT(sparks.particleCount(), 0);

  // Unlike Stop, deactivating drops the living particles immediately. Reactivating starts the
  // system again without waiting for a frame.
  sparks.gameObject().SetActive(false);
  EXPECT_EQ(sparks.particleCount(), 0);
  EXPECT_FALSE(sparks.isPlaying());
  sparks.gameObject().SetActive(true);
  EXPECT_TRUE(sparks.isPlaying());
}

}  // namespace
