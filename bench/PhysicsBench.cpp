/*
 * Steps two physics worlds built from the same data and reports the median time of a step in each,
 * with their ratio. One Layout feeds both builders, Meet decides which layers touch in both, and
 * Steering gives body i the same velocity at step n in both. The two body lists therefore need the
 * same order, fish first and the player last, since the index picks the velocity. The benchmark
 * hands one callback per world to TakeTurns and computes its figures from the samples they
 * collect.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestRuntime.h"
#include "BareBox2D.h"
#include "SampleStats.h"
#include "TakeTurns.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// The dive's load: N capsule fish, each with a sensing trigger that pairs only with
// the player, in a walled box with 10 static trigger zones (which pair with fish and
// the player), a steering velocity on every body each step. Our step (transform
// sync and contact dispatch included) against a bare Box2D world with the same
// bodies and filters, both stepped in the same run, taking turns of a few steps (the
// second argument; 1 alternates every step).

namespace {

using bench::Percentile;
using engine::Vector2;
using engine::Vector3;

constexpr float kStep = 0.02f;
constexpr int kZoneCount = 10;

// These numbers also serve as bit positions in 16-bit filter masks, so they must stay below 16. A
// new layer has to join kLayers too, or Mask and the ignore loop in BuildOurs pass over it.
constexpr int kWalls = 0;
constexpr int kFish = 8;
constexpr int kSense = 9;
constexpr int kZones = 10;
constexpr int kPlayer = 11;
constexpr int kLayers[] = {kWalls, kFish, kSense, kZones, kPlayer};

// The order of the tests matters: sense is settled first, so sense against zone is false before
// the zone rule is reached. The result is the same for (a, b) and (b, a), which Box2D needs, as it
// lets two fixtures collide only when each one's mask accepts the other.
bool Meet(int a, int b) {
  auto pairs = [](int x, int y, int p, int q) { return (x == p && y == q) || (x == q && y == p); };
  if (a == kSense || b == kSense) return pairs(a, b, kSense, kPlayer);
  if (a == kZones || b == kZones) return pairs(a, b, kZones, kFish) || pairs(a, b, kZones, kPlayer);
  return true;
}

// Sets one bit for each layer that meets this one. For kZones these are fish (8) and player (11),
// so the mask is 256 + 2048 = 2304.
std::uint16_t Mask(int layer) {
  std::uint16_t mask = 0;
  for (int other : kLayers)
    if (Meet(layer, other)) mask = static_cast<std::uint16_t>(mask | (1u << other));
  return mask;
}

// Empty handlers give contact dispatch something to call without adding work of their own to the
// timed step.
class Quiet final : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D*) override {}
  void OnTriggerExit2D(engine::Collider2D*) override {}
  void OnCollisionEnter2D(const engine::Collision2D&) override {}
  void OnCollisionExit2D(const engine::Collision2D&) override {}
};

struct Layout {
  float half;  // half the inner side of the walled box
  std::vector<Vector2> fish;
  std::vector<Vector2> zones;
  Vector2 player;
};

// Fish fill a near-square grid from the lower left corner. For 50 fish, side is ceil(7.07) = 8 and
// half is 8 * 0.9 + 2 = 9.2, so columns run from x = -7.7 to 4.9. The 1.8 spacing keeps the 0.8 by
// 0.6 capsules apart at the start. Zones alternate above and below the middle, at y = 3.68 and
// -3.68 here.
Layout MakeLayout(int count) {
  Layout layout;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  layout.half = static_cast<float>(side) * 0.9f + 2.0f;
  for (int i = 0; i < count; ++i)
    layout.fish.emplace_back(-layout.half + 1.5f + 1.8f * static_cast<float>(i % side),
                             -layout.half + 1.5f + 1.8f * static_cast<float>(i / side));
  for (int i = 0; i < kZoneCount; ++i)
    layout.zones.emplace_back(-layout.half * 0.8f + layout.half * 0.16f * static_cast<float>(i),
                              (i % 2 == 0 ? 0.4f : -0.4f) * layout.half);
  layout.player = {0.3f, 0.2f};
  return layout;
}

// Depends on nothing but index and step, so both worlds can ask separately and get equal values.
// Neither component exceeds 2 in size, and the phase moves by 0.9 * 0.02 = 0.018 radians a step.
Vector2 Steering(std::size_t index, int step) {
  const float t = static_cast<float>(step) * kStep;
  const float phase = static_cast<float>(index) * 0.7f + 0.9f * t;
  return {2.0f * std::cos(phase), 2.0f * std::sin(phase * 1.3f)};
}

// ---- ours ----

struct OurScene {
  std::vector<engine::Rigidbody2D*> bodies;  // fish, then the player
};

// Built as a scene is (callbacks after the build), so every collider joins the world
// once with its final settings, in the order the bare world makes its fixtures.
OurScene BuildOurs(engine::Runtime& runtime, const Layout& layout) {
  OurScene scene;
  runtime.BeginBuild();
  engine::Physics2D::SetGravity(Vector2::zero);
  // Meet says who collides while this call says who is ignored, hence the negation. Both orders of
  // a pair are visited, and they agree because Meet is symmetric.
  for (int a : kLayers)
    for (int b : kLayers) engine::Physics2D::IgnoreLayerCollision(a, b, !Meet(a, b));

  const float h = layout.half;
  // Walls are 1 thick with centres 0.5 beyond h, which puts their inner faces exactly at h. The
  // extra 2 in length closes the corners. An x of 0 marks the top and bottom walls, which lie
  // flat.
  for (const Vector3 wall : {Vector3(0, h + 0.5f, 0), Vector3(0, -h - 0.5f, 0), Vector3(h + 0.5f, 0, 0), Vector3(-h - 0.5f, 0, 0)}) {
    auto& o = engine::CreateGameObject("wall");
    o.SetLayer(kWalls);
    o.transform().SetPosition(wall);
    o.AddComponent<engine::BoxCollider2D>().SetSize(wall.x == 0 ? Vector2(2 * h + 2, 1) : Vector2(1, 2 * h + 2));
  }
  for (const Vector2 z : layout.zones) {
    auto& o = engine::CreateGameObject("zone");
    o.SetLayer(kZones);
    o.transform().SetPosition(Vector3(z.x, z.y, 0));
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize({2, 2});
    box.SetIsTrigger(true);
    o.AddComponent<Quiet>();
  }
  auto addBody = [&](Vector2 at, int layer, bool fish) {
    auto& o = engine::CreateGameObject(fish ? "fish" : "player");
    o.SetLayer(layer);
    o.transform().SetPosition(Vector3(at.x, at.y, 0));
    auto& body = o.AddComponent<engine::Rigidbody2D>();
    auto& capsule = o.AddComponent<engine::CapsuleCollider2D>();
    capsule.SetSize({0.8f, 0.6f});
    capsule.SetDirection(engine::CapsuleDirection2D::Horizontal);
    o.AddComponent<Quiet>();
    if (fish) {
      // An object has a single layer, so the trigger needs a child of its own to be on kSense
      // while the capsule stays on kFish.
      auto& sense = engine::CreateGameObject("sense", &o.transform());
      sense.SetLayer(kSense);
      auto& circle = sense.AddComponent<engine::CircleCollider2D>();
      circle.SetRadius(1.0f);
      circle.SetIsTrigger(true);
    }
    scene.bodies.push_back(&body);
  };
  for (const Vector2 f : layout.fish) addBody(f, kFish, true);
  addBody(layout.player, kPlayer, false);
  runtime.EndBuild();
  return scene;
}

// ---- bare Box2D ----

b2Filter FilterOf(int layer) {
  b2Filter filter;
  // The category is the layer's single bit and the mask lists the layers it meets: for kSense, 512
  // and 2048.
  filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
  filter.maskBits = Mask(layer);
  return filter;
}

void AddBox(b2Body* body, float hx, float hy, int layer, bool sensor) {
  const b2Vec2 corners[4] = {b2Vec2(-hx, -hy), b2Vec2(hx, -hy), b2Vec2(hx, hy), b2Vec2(-hx, hy)};
  bench::AddPolygon(body, corners, 4, sensor, FilterOf(layer));
}

// Keeps the creation order of BuildOurs: walls, zones, fish, player. Bodies made from an unchanged
// b2BodyDef are static, which suits walls and zones.
std::vector<b2Body*> BuildBare(b2World& world, const Layout& layout) {
  const float h = layout.half;
  for (const b2Vec2 wall : {b2Vec2(0, h + 0.5f), b2Vec2(0, -h - 0.5f), b2Vec2(h + 0.5f, 0), b2Vec2(-h - 0.5f, 0)}) {
    b2BodyDef def;
    def.position = wall;
    b2Body* body = world.CreateBody(&def);
    // AddBox takes half extents, so the full length 2h + 2 is halved here, and zones of size 2 by
    // 2 are passed as 1, 1.
    const float across = (2 * h + 2) * 0.5f;
    AddBox(body, wall.x == 0 ? across : 0.5f, wall.x == 0 ? 0.5f : across, kWalls, false);
  }
  for (const Vector2 z : layout.zones) {
    b2BodyDef def;
    def.position.Set(z.x, z.y);
    AddBox(world.CreateBody(&def), 1, 1, kZones, true);
  }
  std::vector<b2Body*> bodies;
  auto addBody = [&](Vector2 at, int layer, bool fish) {
    b2Body* body = bench::AddDynamicBody(world, at, 0.0f, false);
    bench::AddCapsule(body, {0.8f, 0.6f}, FilterOf(layer));
    if (fish) bench::AddCircle(body, 1.0f, b2Vec2_zero, 1.0f, true, FilterOf(kSense));
    // Comes after the fixtures, because Box2D recalculates a body's mass when a fixture with
    // density is added.
    bench::UnitMass(body);
    bodies.push_back(body);
  };
  for (const Vector2 f : layout.fish) addBody(f, kFish, true);
  addBody(layout.player, kPlayer, false);
  return bodies;
}

void BM_BridgeStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    test::TestRuntime engine;
    const Layout layout = MakeLayout(count);
    const OurScene ours = BuildOurs(engine.runtime(), layout);
    b2World bare(b2Vec2_zero);
    const std::vector<b2Body*> bareBodies = BuildBare(bare, layout);

    std::vector<double> ourTimes;
    std::vector<double> bareTimes;
    bench::Turns turns;
    turns.block = static_cast<int>(state.range(1));
    bench::TakeTurns(
        turns,
        [&](int step, bool measured) {
          // Velocities are set before the clock starts, so the sample holds the step alone. A step
          // that is not measured still moves the world on.
          for (std::size_t i = 0; i < ours.bodies.size(); ++i) ours.bodies[i]->SetVelocity(Steering(i, step));
          const auto a = bench::Clock::now();
          engine::Physics2D::Simulate(kStep);
          const auto b = bench::Clock::now();
          if (measured) ourTimes.push_back(bench::Micros(a, b));
        },
        [&](int step, bool measured) {
          for (std::size_t i = 0; i < bareBodies.size(); ++i) {
            const Vector2 v = Steering(i, step);
            bareBodies[i]->SetLinearVelocity(b2Vec2(v.x, v.y));
          }
          const auto c = bench::Clock::now();
          bare.Step(kStep, 8, 3);
          const auto d = bench::Clock::now();
          if (measured) bareTimes.push_back(bench::Micros(c, d));
        });
    const double ourMedian = Percentile(ourTimes, 0.5);
    const double bareMedian = Percentile(bareTimes, 0.5);
    // The samples are in microseconds and SetIterationTime expects seconds.
    state.SetIterationTime(ourMedian * 1e-6);
    state.counters["ours_us"] = ourMedian;
    state.counters["bare_us"] = bareMedian;
    state.counters["ratio"] = ourMedian / bareMedian;
    state.counters["ours_p95_over_median"] = Percentile(ourTimes, 0.95) / ourMedian;
    state.counters["bare_p95_over_median"] = Percentile(bareTimes, 0.95) / bareMedian;
    // Box2D also counts pairs whose enlarged bounding boxes overlap without the shapes touching,
    // so this can exceed the number of real touches.
    state.counters["bare_contacts"] = static_cast<double>(bare.GetContactCount());
  }
}
// Three body counts times two turn lengths give six runs. One iteration is enough, as its body
// builds both worlds and takes many steps itself. The player comes on top of the count: 50 means
// 51 moving bodies.
BENCHMARK(BM_BridgeStep)
    ->ArgNames({"bodies", "turn"})
    ->ArgsProduct({{50, 200, 500}, {50, 1}})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
