/*
 * Steps the runtime by chosen frame lengths and checks the times that result: capped and scaled
 * frame time, the number of fixed steps, and a wall clock that a test can replace.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/RuntimeFixture.h"

namespace {

using TimeTest = test::RuntimeTest;

class FixedCounter : public engine::Behaviour {
 public:
  int fixedSteps = 0;
  float fixedDelta = 0;
  void FixedUpdate() override {
    ++fixedSteps;
    // Inside FixedUpdate, deltaTime gives the fixed step of 0.02 s and not the frame's length.
    fixedDelta = engine::Time::deltaTime();
  }
};

TEST_F(TimeTest, FrameTimeIsCappedScaledAndCounted) {
  engine::Time::SetTimeScale(0.5f);
  runtime().Step(1.0);
  // A frame of 1 s is capped to 1/3 s, and the scale of 0.5 makes that 1/6 s. Real time still
  // counts the whole second.
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 6.0f);
  EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 1.0);
  EXPECT_EQ(engine::Time::frameCount(), 1);
}

TEST_F(TimeTest, FixedStepsFollowTheAccumulator) {
  auto& counter = engine::CreateGameObject("c").AddComponent<FixedCounter>();
  StepFrames(1, 0.0);  // Start
  StepFrames(10, 0.05);
  // Ten frames of 0.05 s make 0.5 s, and 0.5 / 0.02 gives 25 steps.
  EXPECT_EQ(counter.fixedSteps, 25);
  EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
  engine::Time::SetTimeScale(0);
  StepFrames(10, 0.05);
  EXPECT_EQ(counter.fixedSteps, 25);
}

TEST_F(TimeTest, WallClockCanBeSetForTests) {
  const engine::DateTime fixed(2020, 3, 1, 8);
  engine::Time::SetUtcNow(fixed);
  EXPECT_EQ(engine::Time::UtcNow(), fixed);
  engine::Time::SetClock({});
  EXPECT_GT(engine::Time::UtcNow(), fixed);
}

}  // namespace
