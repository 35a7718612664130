/*
 * Exercises an animator's triggers, typed parameters and state clock on a live game object.
 * Parameters and triggers can be read back without a frame passing, while the clock moves as the
 * fixture steps frames. A trigger stays set until it is consumed or reset.
 */
#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Animator;

class AnimatorTest : public test::RuntimeTest {
 protected:
  // Initialised after the RuntimeTest base, so the object is created once that base is in place.
  Animator& animator = engine::CreateGameObject("Model").AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggerIsTakenOnceThenGone) {
  animator.SetTrigger("Death");
  animator.SetTrigger("Death");  // a trigger is a flag, not a count
  // Looking at a trigger leaves it set; ConsumeTrigger below is what clears it.
  EXPECT_TRUE(animator.IsTriggerSet("Death"));
  EXPECT_FALSE(animator.IsTriggerSet("Attack"));

  StepFrames(3);  // nothing takes it but its reader
  EXPECT_TRUE(animator.ConsumeTrigger("Death"));
  EXPECT_FALSE(animator.ConsumeTrigger("Death"));
  EXPECT_FALSE(animator.IsTriggerSet("Death"));
}

TEST_F(AnimatorTest, ResetTriggerClearsOnlyThatTrigger) {
  animator.SetTrigger("Death");
  animator.SetTrigger("Attack");
  animator.ResetTrigger("Death");
  animator.ResetTrigger("Unknown");
  EXPECT_FALSE(animator.ConsumeTrigger("Death"));
  EXPECT_TRUE(animator.ConsumeTrigger("Attack"));
}

TEST_F(AnimatorTest, ParametersReadBackByNameAndTypeWithZeroDefaults) {
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(animator.GetBool("Sitting"));
  EXPECT_EQ(animator.GetInteger("Look"), 0);

  animator.SetFloat("Speed", 5.0f);
  animator.SetFloat("Speed", 0.35f);
  animator.SetBool("Sitting", true);
  animator.SetInteger("Look", 3);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.35f);
  EXPECT_TRUE(animator.GetBool("Sitting"));
  EXPECT_EQ(animator.GetInteger("Look"), 3);
  // "Speed" was stored as a float, so asking for a bool of that name gives the default. Likewise a
  // true bool is not a set trigger.
  EXPECT_FALSE(animator.GetBool("Speed"));
  EXPECT_FALSE(animator.IsTriggerSet("Sitting"));
}

TEST_F(AnimatorTest, PlayRestartsTheStateClockWhichRunsAtSpeed) {
  animator.Play("Swim");
  StepFrames(32, 1.0 / 64);
  EXPECT_EQ(animator.currentState(), "Swim");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);

  animator.Play("Eat");
  // Play has put the clock back to 0, so 16 / 64 s at double speed reads 0.5; without the restart
  // it would read 1.0.
  animator.speed = 2.0f;
  StepFrames(16, 1.0 / 64);
  EXPECT_EQ(animator.currentState(), "Eat");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);

  animator.speed = 0.0f;
  StepFrames(16, 1.0 / 64);
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
}

}  // namespace
