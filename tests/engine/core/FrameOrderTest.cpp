#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gSeen;

// Writes each callback of one frame into gSeen; the routines add their own lines.
class Probe : public engine::Behaviour {
 public:
  void Awake() override { gSeen.push_back("Awake"); }
  void Start() override { gSeen.push_back("Start"); }
  void FixedUpdate() override { gSeen.push_back("FixedUpdate"); }
  void Update() override {
    gSeen.push_back(engine::Input::GetMouseButtonUp(0) ? "Update (sees the release)" : "Update");
  }
  void LateUpdate() override { gSeen.push_back("LateUpdate"); }
  void OnDestroy() override { gSeen.push_back("OnDestroy"); }
  void OnTriggerEnter2D(engine::Collider2D*) override { gSeen.push_back("OnTriggerEnter2D"); }
};

engine::Routine EveryFrame() {
  for (;;) {
    co_await engine::NextFrame();
    gSeen.push_back("routine");
  }
}

engine::Routine EveryFixedStep() {
  for (;;) {
    co_await engine::WaitForFixedUpdate();
    gSeen.push_back("fixed wait");
  }
}

engine::Task<void> AfterTenMilliseconds() {
  co_await engine::Delay(10);
  gSeen.push_back("task");
}

class FrameOrderTest : public test::SceneFixture {
 protected:
  static constexpr double kFrame = 0.02;  // one fixed step per frame

  FrameOrderTest() { gSeen.clear(); }

  void BuildScene() {
    LoadScene([this](engine::Scene&) {
      engine::GameObject& button = engine::CreateUIObject("Button", &Canvas());
      static_cast<engine::RectTransform&>(button.transform()).SetSizeDelta({300.0f, 120.0f});
      button.AddComponent<engine::Image>();
      button.AddComponent<engine::Button>().onClick.Subscribe([] { gSeen.push_back("UI click"); }).Release();

      engine::GameObject& probe = engine::CreateGameObject("Probe");
      probe.AddComponent<Probe>();
      auto& body = probe.AddComponent<engine::Rigidbody2D>();
      body.SetBodyType(engine::RigidbodyType2D::Kinematic);
      probe.AddComponent<engine::BoxCollider2D>();
      probe.transform().SetPosition({100.0f, 0.0f, 0.0f});
      engine::GameObject& zone = engine::CreateGameObject("Zone");
      zone.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);

      float fixedValue = 0, value = 0, lateValue = 0;
      engine::Tweens::To<float>([fixedValue] { return fixedValue; }, [](float) { gSeen.push_back("fixed tween"); }, 1, 100)
          .SetUpdate(engine::TweenUpdate::Fixed);
      engine::Tweens::To<float>([value] { return value; }, [](float) { gSeen.push_back("tween"); }, 1, 100);
      engine::Tweens::To<float>([lateValue] { return lateValue; }, [](float) { gSeen.push_back("late tween"); }, 1, 100)
          .SetUpdate(engine::TweenUpdate::Late);
    });
    engine::SceneManager::Register(1, "Next", [](engine::Scene&) { gSeen.push_back("next scene built"); });
    runtime().SetFrameFlush([] { gSeen.push_back("frame flush"); });
  }
};

TEST_F(FrameOrderTest, OneFrameRunsEverySystemInItsDeclaredPlace) {
  engine::Physics2D::SetGravity(engine::Vector2::zero);
  BuildScene();
  Probe& probe = *Find("Probe")->GetComponent<Probe>();
  probe.StartCoroutine(EveryFrame());
  probe.StartCoroutine(EveryFixedStep());
  input().Press(input().CenterOf("Canvas/Button"));

  // What reaches the next frame from outside it: another thread's action (which moves
  // the probe into the trigger and adds a behaviour), a due task, the pointer's release.
  engine::RunAsync(&probe, AfterTenMilliseconds());
  engine::MainThreadDispatcher::Enqueue([&probe] {
    gSeen.push_back("main-thread action");
    probe.transform().SetPosition({0.0f, 0.0f, 0.0f});
    engine::CreateGameObject("Late arrival").AddComponent<Probe>();
  });
  engine::Input::FeedMouseButton(0, false);
  // Update destroys the probe's companion and asks for a scene load.
  struct Ender : engine::Behaviour {
    void Update() override {
      engine::Destroy(gameObject());
      engine::SceneManager::LoadScene(1);
    }
  };
  engine::GameObject& ender = engine::CreateGameObject("Ender");
  ender.SetActive(false);
  ender.AddComponent<Ender>();
  ender.AddComponent<Probe>();
  ender.SetActive(true);  // its Awake is not part of the recorded frame
  gSeen.clear();

  StepFrames(1, kFrame);

  const std::vector<std::string> expected{
      "main-thread action", "Awake",   // the action built a behaviour
      "task",
      "UI click",                      // input, then UI pointer routing
      "Start",       "Start",          // fixed step: Start for new behaviours (Ender's probe, the late one)
      "FixedUpdate", "FixedUpdate", "FixedUpdate",
      "fixed wait",
      "OnTriggerEnter2D",              // physics step, then contacts
      "fixed tween",
      "Update (sees the release)", "Update (sees the release)",  // Ender's probe: destroyed just before
      "routine",
      "tween",
      "LateUpdate", "LateUpdate",
      "late tween",
      "frame flush",
      "OnDestroy",                     // deferred destroys
      "OnDestroy", "OnDestroy",        // the scene load destroys the old scene...
      "frame flush",
      "next scene built",              // ...and builds the new one
  };
  EXPECT_EQ(gSeen, expected);
}

}  // namespace

namespace {

// The Runtime calls only the callbacks a type defines; these are the ways a type can
// define one without declaring it public in itself.
class CountsUpdates : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};
class InheritsItsUpdate final : public CountsUpdates {};
class HidesItsFixedUpdate final : public engine::Behaviour {
 public:
  int fixedSteps = 0;

 private:
  void FixedUpdate() override { ++fixedSteps; }
};
class DefinesNone final : public engine::Behaviour {};

TEST_F(FrameOrderTest, InheritedAndHiddenCallbacksAreCalledAndEmptyOnesSkipped) {
  using B = engine::Behaviour;
  EXPECT_EQ(B::FrameCallbacksOf<CountsUpdates>(), B::kUpdate);
  EXPECT_EQ(B::FrameCallbacksOf<InheritsItsUpdate>(), B::kUpdate);
  EXPECT_EQ(B::FrameCallbacksOf<HidesItsFixedUpdate>(), B::kFixedUpdate);
  EXPECT_EQ(B::FrameCallbacksOf<DefinesNone>(), 0);
  EXPECT_EQ(B::FrameCallbacksOf<Probe>(), B::kEveryFrameCallback);

  engine::GameObject& object = engine::CreateGameObject("Parts");
  auto& inherited = object.AddComponent<InheritsItsUpdate>();
  auto& hidden = object.AddComponent<HidesItsFixedUpdate>();
  object.AddComponent<DefinesNone>();
  StepFrames(3, kFrame);
  EXPECT_EQ(inherited.updates, 3);
  EXPECT_EQ(hidden.fixedSteps, 3);
}

}  // namespace
