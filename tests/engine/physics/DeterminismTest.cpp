/*
 * Runs the same crowded scene twice in one process and requires the final poses to match bit for
 * bit. RunScene builds a fresh runtime, drives 40 bodies with velocities computed from a per-fish
 * phase, and returns their positions and rotations as one flat list. The inputs depend on nothing
 * but the fish's index and the step count, so any difference comes from the simulation.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

// Overwrites the body's velocity in each fixed step from its own phase, so collisions deflect a
// fish only until the next step.
class Steer final : public engine::Behaviour {
 public:
  float phase = 0.0f;
  void FixedUpdate() override {
    phase += 0.05f;
    GetComponent<engine::Rigidbody2D>()->SetVelocity({3.0f * std::cos(phase), 3.0f * std::sin(phase * 0.7f)});
  }
};

// A walled box with swimmers bumping into each other and the walls; returns every
// body's final pose.
std::vector<float> RunScene() {
  test::TestRuntime engine;
  for (const Vector2 wall : {Vector2(0, 6), Vector2(0, -6), Vector2(6, 0), Vector2(-6, 0)}) {
    auto& o = engine::CreateGameObject("wall");
    o.transform().SetPosition(Vector3(wall.x, wall.y, 0));
    // The walls at y = 6 and -6 lie flat and the others stand upright. Their length of 13 reaches
    // 6.5 either way and closes the corners.
    o.AddComponent<engine::BoxCollider2D>().SetSize(wall.x == 0 ? Vector2(13, 1) : Vector2(1, 13));
  }
  std::vector<engine::Rigidbody2D*> bodies;
  for (int i = 0; i < 40; ++i) {
    auto& o = engine::CreateGameObject("fish");
    // Rows of eight: fish 0 starts at (-4.5, -4) and fish 39, in column 7 of row 4, at (3.2, 2).
    o.transform().SetPosition(Vector3(-4.5f + 1.1f * static_cast<float>(i % 8), -4.0f + 1.5f * static_cast<float>(i / 8), 0));
    auto& body = o.AddComponent<engine::Rigidbody2D>();
    if (i % 2 == 0)
      o.AddComponent<engine::CapsuleCollider2D>().SetSize({0.8f, 0.6f});
    else
      o.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    o.AddComponent<Steer>().phase = static_cast<float>(i);
    bodies.push_back(&body);
  }
  engine.StepFrames(1000, 0.02);
  std::vector<float> poses;
  for (const engine::Rigidbody2D* body : bodies) {
    poses.push_back(body->position().x);
    poses.push_back(body->position().y);
    poses.push_back(body->rotation());
  }
  return poses;
}

TEST(PhysicsDeterminismTest, SameSceneAndInputsGiveBitwiseEqualPosesAfterAThousandSteps) {
  const std::vector<float> first = RunScene();
  const std::vector<float> second = RunScene();
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats, as 0 and -0 would differ. The size check
  // above keeps the read inside both buffers.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // The bodies did move and meet: the comparison is not of a scene at rest.
  EXPECT_NE(first[0], -4.5f);
}

}  // namespace
