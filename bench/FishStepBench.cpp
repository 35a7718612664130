#include "bar/IngredientsPreset.h"
#include "dive/AliveFishManager.h"
#include "dive/DiveLayers.h"
#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "dive/PlayerPresenter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/Camera.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/Catalogues.h"
#include "scenes/DiveFish.h"
#include "support/TestRuntime.h"
#include "BareBox2D.h"
#include "SampleStats.h"
#include "TakeTurns.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

// The dive's fixed step with N live fish: every fish spawned as the dive spawns it
// (body, capsule, presenter, and the parts its catalogue entry names: swimming,
// health, bites), all on screen and inside the manager's box so none is switched
// off, in a walled pen with the air barrels' trigger circles and a diver swimming
// loops through the schools. Each frame holds exactly one fixed step. Timed: the
// fixed step alone (FixedUpdate, the physics step with the bridge's syncs, the
// contact callbacks) against a bare Box2D world's step with the same bodies, shapes
// and filters; and the whole frame (the fish parts' swimming and turning too)
// against that bare step plus steering its bodies by the same patrol and flight
// rules. Both worlds are stepped in the same run, taking turns of a few steps (the
// second argument; 1 alternates every step).

namespace {

using bench::Percentile;
using engine::Vector2;
using engine::Vector3;

constexpr int kBarrels = 10;
constexpr float kBarrelRadius = 1.2f;
constexpr float kFishDrag = 1.0f;
constexpr float kSpacing = 1.8f;
constexpr float kSeenRunawayTime = 3.0f;
constexpr float kArrival = 0.2f;  // squared distance

const game::Catalogues& Data() {
  static const game::Catalogues catalogues = game::Catalogues::Load(REEFBAR_DATA_DIR);
  return catalogues;
}

// The catalogue fish built from the common parts only: hazards ram and sting the
// others, which would change the school while it is measured.
std::vector<const game::Fish*> PlainFish() {
  std::vector<const game::Fish*> kinds;
  for (const game::Ingredient* ingredient : Data()._ingredientsPreset.Ingredients()) {
    const auto* fish = dynamic_cast<const game::Fish*>(ingredient);
    if (!fish) continue;
    const auto& parts = fish->_fishInfo._additionComponents;
    const bool common = std::all_of(parts.begin(), parts.end(), [](const std::string& name) {
      return name == "FishMovement" || name == "FishHealth" || name == "FishCollisions";
    });
    if (common) kinds.push_back(fish);
  }
  return kinds;
}

struct Layout {
  float half = 0.0f;  // half the inner side of the pen
  std::vector<const game::Fish*> kinds;  // of each fish
  std::vector<Vector2> fish;
  std::vector<Vector2> barrels;
};

Layout MakeLayout(int count) {
  Layout layout;
  const std::vector<const game::Fish*> kinds = PlainFish();
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  layout.half = static_cast<float>(side) * kSpacing * 0.5f + 3.0f;
  for (int i = 0; i < count; ++i) {
    layout.kinds.push_back(kinds[static_cast<std::size_t>(i) % kinds.size()]);
    layout.fish.emplace_back(-layout.half + 3.0f + kSpacing * static_cast<float>(i % side),
                             -layout.half + 3.0f + kSpacing * static_cast<float>(i / side));
  }
  for (int i = 0; i < kBarrels; ++i)
    layout.barrels.emplace_back(-layout.half * 0.8f + layout.half * 0.16f * static_cast<float>(i),
                                (i % 2 == 0 ? 0.4f : -0.4f) * layout.half);
  return layout;
}

std::vector<Vector2> PenCorners(float half) {
  const float h = half + 0.5f;
  return {{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-h, -h}};
}

// The diver swims a slow figure through the pen, so fish see it, flee and bite.
Vector2 DiverVelocity(int step, float half) {
  const float t = static_cast<float>(step) * 0.02f;
  const float speed = 0.25f * half;
  return {speed * std::cos(0.3f * t), speed * std::sin(0.6f * t)};
}

// ---- ours ----

using bench::Clock;

// First in both lists, so the fixed step runs from its FixedUpdate to its Update.
class StepProbe final : public engine::Behaviour {
 public:
  Clock::time_point fixedStart;
  Clock::time_point fixedEnd;
  void FixedUpdate() override { fixedStart = Clock::now(); }
  void Update() override { fixedEnd = Clock::now(); }
};

struct OurScene {
  StepProbe* probe = nullptr;
  engine::Rigidbody2D* diver = nullptr;
  std::vector<game::FishPresenter*> fish;
};

OurScene BuildOurs(engine::Runtime& runtime, const Layout& layout) {
  const game::DiveLevel& level = Data()._diveLevel;
  OurScene scene;
  runtime.BeginBuild();
  scene.probe = &engine::CreateGameObject("StepProbe").AddComponent<StepProbe>();
  auto& lens = engine::CreateGameObject("MainCamera");
  lens.tag = "MainCamera";
  lens.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.orthographic = true;
  // The whole pen on screen, across the narrow side of the portrait view too.
  camera.orthographicSize = (layout.half + 2.0f) / std::min(1.0f, camera.aspect());

  engine::CreateGameObject("Pen").AddComponent<engine::EdgeCollider2D>().SetPoints(PenCorners(layout.half));
  for (const Vector2 at : layout.barrels) {
    auto& barrel = engine::CreateGameObject("AirBarrel");
    barrel.transform().SetPosition({at.x, at.y, 0.0f});
    auto& trigger = barrel.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(kBarrelRadius);
    trigger.SetIsTrigger(true);
  }

  auto& diver = engine::CreateGameObject("Player");
  diver.SetLayer(game::DiveLayers::kDiver);
  scene.diver = &diver.AddComponent<engine::Rigidbody2D>();
  scene.diver->SetGravityScale(0.0f);
  scene.diver->SetDrag(level._player._drag);
  scene.diver->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
  diver.AddComponent<engine::CircleCollider2D>().SetRadius(level._player._radius);
  auto& player = diver.AddComponent<game::PlayerPresenter>();

  auto& manager = engine::CreateGameObject("AliveFishManager").AddComponent<game::AliveFishManager>();
  manager._player = &player;
  manager._size = {layout.half + 10.0f, layout.half + 10.0f};
  for (std::size_t i = 0; i < layout.fish.size(); ++i) scene.fish.push_back(&game::SpawnFish(*layout.kinds[i], layout.fish[i]));
  runtime.EndBuild();
  return scene;
}

// ---- bare Box2D ----

// A fish's swimming by the dive's rules: patrol legs around the start, flight from
// a diver that comes too near.
struct Swimmer {
  b2Body* body = nullptr;
  const game::Fish* fish = nullptr;
  b2Vec2 start;
  b2Vec2 target;
  float legTime = 0.0f;
  float maxLegTime = 0.0f;
  float runaway = 0.0f;
};

struct BareScene {
  b2Body* diver = nullptr;
  std::vector<Swimmer> fish;
  std::mt19937 random{7};

  void NewLeg(Swimmer& s) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    b2Vec2 offset;
    do offset.Set(unit(random), unit(random));
    while (offset.LengthSquared() > 1.0f);
    s.legTime = 0.0f;
    s.target = s.start + s.fish->_fishMovement._patrollingRadius * offset;
    const float speed = s.fish->_fishMovement._defaultSpeed;
    s.maxLegTime = speed > 0.0f ? (s.target - s.body->GetPosition()).Length() / speed * 1.2f : 0.0f;
  }

  void Swim(float dt) {
    const b2Vec2 diverAt = diver->GetPosition();
    for (Swimmer& s : fish) {
      const b2Vec2 at = s.body->GetPosition();
      const auto& movement = s.fish->_fishMovement;
      if (s.runaway > 0.0f) {
        s.runaway -= dt;
        b2Vec2 away = at - diverAt;
        away.Normalize();
        s.body->SetLinearVelocity(movement._runningSpeed * away);
      } else if (b2Vec2 to = s.target - at; to.LengthSquared() > kArrival) {
        s.legTime += dt;
        to.Normalize();
        s.body->SetLinearVelocity(movement._defaultSpeed * to);
      }
      if ((diverAt - at).LengthSquared() < movement._runawayDistance * movement._runawayDistance) {
        s.runaway = kSeenRunawayTime;
        continue;
      }
      if (s.legTime < s.maxLegTime * 0.5f) continue;
      if (s.legTime >= s.maxLegTime || (s.target - at).LengthSquared() <= kArrival) NewLeg(s);
    }
  }
};

BareScene BuildBare(b2World& world, const Layout& layout) {
  const game::DiveLevel& level = Data()._diveLevel;
  BareScene scene;
  bench::AddEdges(world, PenCorners(layout.half));
  for (const Vector2 at : layout.barrels) {
    b2BodyDef def;
    def.position.Set(at.x, at.y);
    bench::AddCircle(world.CreateBody(&def), kBarrelRadius, b2Vec2_zero, 1.0f, true);
  }
  scene.diver = bench::AddDynamicBody(world, {0.0f, 0.0f}, level._player._drag, true);
  bench::AddCircle(scene.diver, level._player._radius, b2Vec2_zero, 1.0f, false);
  bench::UnitMass(scene.diver);
  for (std::size_t i = 0; i < layout.fish.size(); ++i) {
    Swimmer s;
    s.fish = layout.kinds[i];
    s.body = bench::AddDynamicBody(world, layout.fish[i], kFishDrag, true);
    bench::AddCapsule(s.body, s.fish->_fishMovement._colliderSize);
    bench::UnitMass(s.body);
    s.start = s.body->GetPosition();
    scene.NewLeg(s);
    scene.fish.push_back(s);
  }
  return scene;
}

void BM_FishStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Layout layout = MakeLayout(count);
  for (auto _ : state) {
    test::TestRuntime engine;
    const OurScene ours = BuildOurs(engine.runtime(), layout);
    b2World world(b2Vec2(0.0f, -9.81f));
    BareScene bare = BuildBare(world, layout);
    const double step = engine::Time::fixedDeltaTime();  // one fixed step per frame

    std::vector<double> ourSteps;
    std::vector<double> bareSteps;
    std::vector<double> ourFrames;
    std::vector<double> bareFrames;
    bench::Turns turns;
    turns.block = static_cast<int>(state.range(1));
    bench::TakeTurns(
        turns,
        [&](int i, bool measured) {
          ours.diver->SetVelocity(DiverVelocity(i, layout.half));
          const auto a = Clock::now();
          engine.runtime().Step(step);
          const auto b = Clock::now();
          if (!measured) return;
          ourSteps.push_back(bench::Micros(ours.probe->fixedStart, ours.probe->fixedEnd));
          ourFrames.push_back(bench::Micros(a, b));
        },
        [&](int i, bool measured) {
          const Vector2 v = DiverVelocity(i, layout.half);
          bare.diver->SetLinearVelocity({v.x, v.y});
          const auto c = Clock::now();
          bare.Swim(static_cast<float>(step));
          const auto d = Clock::now();
          world.Step(static_cast<float>(step), 8, 3);
          const auto e = Clock::now();
          if (!measured) return;
          bareSteps.push_back(bench::Micros(d, e));
          bareFrames.push_back(bench::Micros(c, e));
        });
    const double ourMedian = Percentile(ourSteps, 0.5);
    const double bareMedian = Percentile(bareSteps, 0.5);
    state.SetIterationTime(ourMedian * 1e-6);
    state.counters["ours_us"] = ourMedian;
    state.counters["bare_us"] = bareMedian;
    state.counters["ratio"] = ourMedian / bareMedian;
    state.counters["ours_p95_over_median"] = Percentile(ourSteps, 0.95) / ourMedian;
    state.counters["bare_p95_over_median"] = Percentile(bareSteps, 0.95) / bareMedian;
    const double ourFrame = Percentile(ourFrames, 0.5);
    const double bareFrame = Percentile(bareFrames, 0.5);
    state.counters["frame_ours_us"] = ourFrame;
    state.counters["frame_ratio"] = ourFrame / bareFrame;
    state.counters["frame_p95_over_median"] = Percentile(ourFrames, 0.95) / ourFrame;
    state.counters["bare_contacts"] = static_cast<double>(world.GetContactCount());
    std::size_t alive = 0;
    for (const game::FishPresenter* fish : ours.fish)
      if (fish->isActiveAndEnabled() && fish->Rigidbody()->simulated()) ++alive;
    state.counters["live_fish"] = static_cast<double>(alive);
  }
}
BENCHMARK(BM_FishStep)
    ->ArgNames({"fish", "turn"})
    ->ArgsProduct({{50, 200, 500}, {50, 1}})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
