/*
 * Checks shake tweens on position, rotation and scale by sampling one transform after every frame.
 * The tests look at how far it strays from its start, how often it turns back and whether it ends
 * where it began. Shakes may be random, so most checks are limits rather than exact values.
 */
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Quaternion;
using engine::Tweens;
using engine::Vector3;

class ShakeTest : public test::RuntimeTest {
 protected:
  engine::Transform& transform = engine::CreateGameObject("shaken").transform();
};

TEST_F(ShakeTest, PositionShakesStayWithinStrengthAndEndAtTheStart) {
  struct Row {
    const char* name;
    Vector3 strength;
    float randomness;
    bool fadeOut;
  };
  const Row rows[] = {
      {"flat, fading", Vector3(2, 1, 0), 90, true},
      {"flat, steady", Vector3(2, 1, 0), 90, false},
      {"deep, fading", Vector3(1, 1, 3), 180, true},
      {"deep, steady, no randomness", Vector3(1, 2, 1), 0, false},
  };
  const Vector3 start(1, 2, 3);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    transform.SetLocalPosition(start);
    const engine::Tween shake = Tweens::ShakePosition(transform, 1.0f, row.strength, 10, row.randomness, false, row.fadeOut);
    float reach = 0;
    while (shake.IsActive()) {
      StepFrames(1);
      const Vector3 offset = transform.localPosition() - start;
      EXPECT_LE(std::abs(offset.x), row.strength.x + 1e-4f);
      EXPECT_LE(std::abs(offset.y), row.strength.y + 1e-4f);
      EXPECT_LE(std::abs(offset.z), row.strength.z + 1e-4f);
      reach = std::max(reach, offset.magnitude());
    }
    // The limits above would also hold for a shake that never moved, so this asks for real
    // movement.
    EXPECT_GT(reach, 0.5f);
    EXPECT_EQ(transform.localPosition(), start);
  }
}

TEST_F(ShakeTest, FadingOutShrinksTheShakeTowardsTheEnd) {
  for (const bool fadeOut : {true, false}) {
    SCOPED_TRACE(fadeOut ? "fading" : "steady");
    transform.SetLocalPosition(Vector3::zero);
    Tweens::ShakePosition(transform, 1.0f, 1.0f, 10, 90, false, fadeOut);
    float lastQuarter = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      StepFrames(1);
      // Frames 46 to 59 cover the last quarter of the one-second shake. The final frame is left
      // out because the transform is back home by then.
      if (frame > 45 && frame < 60) lastQuarter = std::max(lastQuarter, transform.localPosition().magnitude());
    }
    if (fadeOut) EXPECT_LT(lastQuarter, 0.4f);
    else EXPECT_GT(lastQuarter, 0.7f);
  }
}

TEST_F(ShakeTest, VibratoIsTurnsPerSecond) {
  // Without randomness every turn reverses the last one, so the sign of x flips at each.
  Tweens::ShakePosition(transform, 2.0f, Vector3(1, 0, 0), 10, 0, false, false);
  int flips = 0;
  float previous = 0;
  for (int frame = 0; frame < 120; ++frame) {
    StepFrames(1);
    const float x = transform.localPosition().x;
    // A position of exactly 0 has no sign, so it is skipped and previous keeps the last non-zero
    // x. A swing that passes through 0 thus still counts as one flip.
    if (x != 0 && previous != 0 && (x > 0) != (previous > 0)) ++flips;
    if (x != 0) previous = x;
  }
  EXPECT_EQ(flips, 18);  // 20 turns: 19 away from the start (18 reversals between them), the last one home
}

TEST_F(ShakeTest, RotationAndScaleShakesReturnHome) {
  // Neither the rotation nor the scale starts at its default, so coming home must mean the values
  // read at the start, not identity or 1.
  const Quaternion rotation = Quaternion::Euler(10, 20, 30);
  transform.SetLocalRotation(rotation);
  transform.SetLocalScale(Vector3(2, 2, 2));
  const engine::Tween turn = Tweens::ShakeRotation(transform, 0.5f, 25.0f, 25, 90, true);
  Tweens::ShakeScale(transform, 0.5f, 0.5f);
  float widest = 0;
  // Both shakes last 0.5 s, so waiting for the rotation covers the scale as well.
  while (turn.IsActive()) {
    StepFrames(1);
    widest = std::max(widest, Quaternion::Angle(rotation, transform.localRotation()));
    EXPECT_LE(std::abs(transform.localScale().x - 2.0f), 0.5f + 1e-4f);
  }
  EXPECT_GT(widest, 5.0f);
  EXPECT_LE(widest, 25.0f * 1.7321f + 0.01f);  // 25 degrees about each of three axes
  EXPECT_EQ(transform.localRotation(), rotation);
  EXPECT_EQ(transform.localScale(), Vector3(2, 2, 2));
}

TEST_F(ShakeTest, SnappingKeepsWholeUnits) {
  // The start is made of whole numbers, so any fraction seen later would come from the shake.
  transform.SetLocalPosition(Vector3(1, 1, 0));
  Tweens::ShakePosition(transform, 0.5f, 5.0f, 10, 90, true);
  for (int frame = 0; frame < 30; ++frame) {
    StepFrames(1);
    const Vector3 p = transform.localPosition();
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
    EXPECT_EQ(p.z, std::round(p.z));
  }
}

}  // namespace
