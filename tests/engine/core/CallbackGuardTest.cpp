/*
 * Throws from engine callbacks, a tween completion, an event listener and a button click, and
 * checks that the frame carries on past them. Thrower fails in one chosen callback, Witness proves
 * by its update count that the frames went on, and the log shows which callback failed on which
 * object. Thrower must know its failing callback before it wakes, so the setup order matters in
 * the lifecycle test.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Throws from the one callback named in `_throwIn`; counts the frames it saw.
class Thrower : public engine::Behaviour {
 public:
  std::string _throwIn;
  int updates = 0;

  void Awake() override { Maybe("Awake"); }
  void OnEnable() override { Maybe("OnEnable"); }
  void Start() override { Maybe("Start"); }
  void FixedUpdate() override { Maybe("FixedUpdate"); }
  void Update() override {
    // Counted before the throw, so a failing frame is included.
    ++updates;
    Maybe("Update");
  }
  void LateUpdate() override { Maybe("LateUpdate"); }
  void OnDisable() override { Maybe("OnDisable"); }
  void OnDestroy() override { Maybe("OnDestroy"); }
  void OnTriggerEnter2D(engine::Collider2D*) override { Maybe("OnTriggerEnter2D"); }

 private:
  void Maybe(const char* callback) {
    if (_throwIn == callback) throw std::runtime_error(std::string("bug in ") + callback);
  }
};

// Counts the frames in which it was updated: the frame went on past a failure.
class Witness : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class CallbackGuardTest : public test::SceneFixture {
 protected:
  static constexpr double kFrame = 0.02;

  int Failures() {
    int count = 0;
    for (const engine::LogLine& line : log().Lines())
      if (line.level == engine::LogLevel::Error && line.text.find("failed") != std::string::npos) ++count;
    return count;
  }
};

class LifecycleCallbackGuardTest : public CallbackGuardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LifecycleCallbackGuardTest, AThrowingCallbackIsLoggedOnceAndTheFrameGoesOn) {
  const std::string callback = GetParam();
  engine::GameObject& reef = engine::CreateGameObject("Reef");
  engine::GameObject& object = engine::CreateGameObject("Crab", &reef.transform());
  // Inactive while the component is added: Awake and OnEnable would otherwise run before _throwIn
  // is set.
  object.SetActive(false);
  object.AddComponent<Thrower>()._throwIn = callback;
  Witness& witness = engine::CreateGameObject("Witness").AddComponent<Witness>();
  object.SetActive(true);
  ASSERT_NO_THROW(StepFrames(2, kFrame));
  // Destroys the parent, so the crab's OnDisable and OnDestroy are reached through the hierarchy
  // at the end of the next frame.
  engine::Destroy(reef);
  ASSERT_NO_THROW(StepFrames(1, kFrame));

  EXPECT_EQ(witness.updates, 3);
  EXPECT_TRUE(Logged(callback + " of (anonymous namespace)::Thrower on 'Reef/Crab' failed: bug in " + callback));
  // Per-frame callbacks throw in the two frames before Destroy. In the third the crab is already
  // dead and gets none, while the witness still reaches 3.
  const bool everyFrame = callback == "Update" || callback == "LateUpdate" || callback == "FixedUpdate";
  EXPECT_EQ(Failures(), everyFrame ? 2 : 1) << "once per call, not once per guard it crosses";
}

INSTANTIATE_TEST_SUITE_P(Callbacks, LifecycleCallbackGuardTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                           "OnDisable", "OnDestroy"));

TEST_F(CallbackGuardTest, ContactTweenListenerAndPointerCallbacksAreGuardedToo) {
  engine::Physics2D::SetGravity(engine::Vector2::zero);
  engine::GameObject& crab = engine::CreateGameObject("Crab");
  crab.AddComponent<Thrower>()._throwIn = "OnTriggerEnter2D";
  crab.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  crab.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
  // Neither object is moved, so the colliders overlap from the first fixed step.
  engine::CreateGameObject("Rock").AddComponent<engine::BoxCollider2D>();

  int completes = 0;
  float value = 0;
  // The duration equals one frame, so this tween and the next both finish in the first StepFrames.
  engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.02f)
      .SetTarget(crab)
      .OnComplete([] { throw std::runtime_error("tween bug"); });
  engine::Tweens::To<float>([&] { return value; }, [](float) {}, 1.0f, 0.02f).OnComplete([&] { ++completes; });

  engine::Event<> shout;
  int heard = 0;
  // Release keeps the listener subscribed; the returned subscription would otherwise end it with
  // this statement.
  shout.Subscribe([] { throw std::runtime_error("listener bug"); }).Release();
  struct Shouter : engine::Behaviour {
    engine::Event<>* shout = nullptr;
    void Update() override { shout->Invoke(); }
  };
  // The component borrows a local event, so frames may run only while `shout` is in scope.
  engine::CreateGameObject("Shouter").AddComponent<Shouter>().shout = &shout;

  engine::GameObject& button = engine::CreateUIObject("Button", &Canvas());
  button.AddComponent<engine::Image>();
  button.AddComponent<engine::Button>().onClick.Subscribe([] { throw std::runtime_error("click bug"); }).Release();
  Witness& witness = engine::CreateGameObject("Witness").AddComponent<Witness>();

  ASSERT_NO_THROW(StepFrames(1, kFrame));
  ASSERT_NO_THROW(input().Click("Canvas/Button"));
  // Joins after the throwing listener and after the click, so it hears just the one frame that
  // follows.
  shout.Subscribe([&] { ++heard; }).Release();
  ASSERT_NO_THROW(StepFrames(1, kFrame));

  EXPECT_TRUE(Logged("OnTriggerEnter2D of (anonymous namespace)::Thrower on 'Crab' failed"));
  EXPECT_TRUE(Logged("Tween OnComplete of 'Crab' failed: tween bug"));
  // These listeners are plain lambdas bound to no object, hence the wording.
  EXPECT_TRUE(Logged("Event listener of no object failed: listener bug"));
  EXPECT_TRUE(Logged("Event listener of no object failed: click bug"));
  EXPECT_EQ(completes, 1) << "the other tween completed in the same pass";
  // Two updates come from the StepFrames calls and the other two from frames run inside Click.
  EXPECT_EQ(witness.updates, 4);
  EXPECT_EQ(heard, 1) << "the listeners after a throwing one still hear the event";
}

}  // namespace
