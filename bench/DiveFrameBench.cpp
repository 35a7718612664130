/*
 * Times whole engine frames of the dive against single steps of a bare Box2D world, alternating
 * the two within one loop so both see the same machine conditions. BuildOurs assembles the scene
 * through the game's builders, while BuildBare recreates its bodies by hand from the same level
 * data, so a change to the colliders on one side has to be repeated on the other. Each step feeds
 * the keys, times the engine's frame, gives the bare diver a matching velocity and times the bare
 * step. Samples after the warm-up are reduced to medians, which are reported with their ratio.
 */
#include "dive/DiveLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/FrameContents.h"
#include "engine/ui/UIDrawList.h"
#include "scenes/Catalogues.h"
#include "scenes/DiveCamera.h"
#include "scenes/DiveHud.h"
#include "scenes/DivePlayer.h"
#include "scenes/DiveWorld.h"
#include "support/TestRuntime.h"
#include "SampleStats.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <vector>

// One frame of the dive with the shipped level: keys steering the diver through the
// joystick, movement, oxygen, gauge, camera follow, particles, one physics step and
// the draw lists (world contents and UI). Against it, a bare Box2D world holding the
// same bodies (floor and cliff edges, boulders, barrel and ladder sensors, the diver)
// stepped with the same velocity each step, timed in turn in the same run.

namespace {

using bench::Median;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 1000;

const game::DiveLevel& Level() {
  static const game::Catalogues catalogues = game::Catalogues::Load(REEFBAR_DATA_DIR);
  return catalogues._diveLevel;
}

void BuildOurs(engine::Runtime& runtime, const game::DiveLevel& level) {
  runtime.BeginBuild();
  engine::Physics2D::SetGravity({0.0f, 0.0f});
  game::BuildDiveWorld(level, [] {});
  const game::DivePlayer player = game::BuildDivePlayer(level);
  // BuildBare starts its diver at the same point; the two must agree for both to meet the same
  // surroundings.
  player.root->transform().SetPosition({0.0f, -20.0f, 0.0f});
  game::BuildDiveHud(level, player);
  game::BuildDiveCamera(level, player);
  runtime.EndBuild();
}

void AddEdge(b2Body* body, b2Vec2 a, b2Vec2 b) {
  b2EdgeShape edge;
  edge.SetTwoSided(a, b);
  b2FixtureDef def;
  def.shape = &edge;
  def.friction = 0.4f;
  body->CreateFixture(&def);
}

void AddCircle(b2World& world, b2Vec2 at, float radius, bool sensor) {
  b2BodyDef def;
  def.position = at;
  b2CircleShape circle;
  circle.m_radius = radius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.friction = 0.4f;
  fixture.isSensor = sensor;
  world.CreateBody(&def)->CreateFixture(&fixture);
}

b2Body* BuildBare(b2World& world, const game::DiveLevel& level) {
  b2BodyDef ground;
  for (const auto& chain : level._chains) {
    b2Body* body = world.CreateBody(&ground);
    // Starts at 1 because each edge needs the point before it: five points make four edges, and a
    // single point makes none.
    for (std::size_t i = 1; i < chain._points.size(); ++i)
      AddEdge(body, {chain._points[i - 1].x, chain._points[i - 1].y}, {chain._points[i].x, chain._points[i].y});
  }
  AddEdge(world.CreateBody(&ground), {level._left, level._surfaceLevel + 0.2f}, {level._right, level._surfaceLevel + 0.2f});
  for (const auto& rock : level._rocks) AddCircle(world, {rock._position.x, rock._position.y}, rock._radius, false);
  for (const auto& barrel : level._barrels) AddCircle(world, {barrel._position.x, barrel._position.y}, 1.2f, true);
  // The ladder's position is relative to the boat, hence the sum.
  AddCircle(world, {level._boat.x + level._ladder.x, level._boat.y + level._ladder.y}, 1.3f, true);
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(0.0f, -20.0f);
  def.linearDamping = level._player._drag;
  def.fixedRotation = true;
  b2Body* diver = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = level._player._radius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  // The diver is the only dynamic body here, so it is the only one that needs a density to get its
  // mass.
  fixture.density = 1.0f;
  fixture.friction = 0.4f;
  diver->CreateFixture(&fixture);
  return diver;
}

// Round trips across the shelf, so the diver turns, swims, brushes rock and passes barrels.
engine::Key SteerKey(int step) { return (step / 150) % 2 == 0 ? engine::Key::Left : engine::Key::Right; }

void BM_DiveFrame(benchmark::State& state) {
  const game::DiveLevel& level = Level();
  for (auto _ : state) {
    test::TestRuntime engine;
    BuildOurs(engine.runtime(), level);
    engine.runtime().Step(kStep);
    b2World bare({0.0f, 0.0f});
    b2Body* diver = BuildBare(bare, level);
    engine::FrameContents contents;
    std::vector<double> ours;
    std::vector<double> bareTimes;
    std::size_t drawn = 0;
    using Clock = std::chrono::steady_clock;
    for (int step = 0; step < kWarmUpSteps + kMeasuredSteps; ++step) {
      // Left for steps 0 to 149, Right for 150 to 299, then over again. Both keys are fed every
      // step so that the one no longer held is released.
      const engine::Key key = SteerKey(step);
      engine::Input::FeedKey(engine::Key::Left, key == engine::Key::Left);
      engine::Input::FeedKey(engine::Key::Right, key == engine::Key::Right);
      engine::Input::FeedKey(engine::Key::Down, step % 300 < 40);
      const auto a = Clock::now();
      engine.runtime().Step(kStep);
      contents.Scan();
      const std::vector<engine::UIDrawItem> ui = engine::CollectUIDrawList();
      const auto b = Clock::now();
      drawn = contents.sprites().size() + ui.size();
      benchmark::DoNotOptimize(drawn);
      // Damping and contacts would wear the speed down, so it is set anew each step, outside the
      // timed span.
      diver->SetLinearVelocity({key == engine::Key::Left ? -5.0f : 5.0f, step % 300 < 40 ? -3.0f : 0.0f});
      const auto c = Clock::now();
      bare.Step(kStep, 8, 3);
      const auto d = Clock::now();
      // Warm-up steps still run in both worlds; only their times are dropped.
      if (step < kWarmUpSteps) continue;
      ours.push_back(std::chrono::duration<double, std::micro>(b - a).count());
      bareTimes.push_back(std::chrono::duration<double, std::micro>(d - c).count());
    }
    const double ourMedian = Median(ours);
    const double bareMedian = Median(bareTimes);
    // Manual time is in seconds: a median of 500 µs is passed as 0.0005.
    state.SetIterationTime(ourMedian * 1e-6);
    state.counters["ours_us"] = ourMedian;
    state.counters["bare_step_us"] = bareMedian;
    // Compares a full frame, draw lists included, with physics alone, so it does not isolate the
    // cost of our physics.
    state.counters["ratio"] = ourMedian / bareMedian;
    state.counters["drawn"] = static_cast<double>(drawn);
  }
}
// One iteration is enough, as it holds 1,000 samples; the manual time makes the reported figure
// their median.
BENCHMARK(BM_DiveFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
