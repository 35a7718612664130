/*
 * Checks how coroutines started on a behaviour advance, wait, nest and end. A small behaviour
 * offers routines that leave their progress in two public fields; each test starts one, steps
 * frames by hand and reads the fields or the returned handle. Starting a routine already runs it
 * up to its first wait, so the expected counts include work done before any frame.
 */
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/RuntimeFixture.h"

#include <stdexcept>

namespace {

class Host : public engine::Behaviour {
 public:
  int steps = 0;
  bool finished = false;

  // Has no end of its own, so only something outside can stop it. The count is one for the start
  // plus one per resumption.
  engine::Routine CountFrames() {
    while (true) {
      ++steps;
      co_await engine::NextFrame();
    }
  }
  engine::Routine WaitScaled(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    finished = true;
  }
  engine::Routine WaitRealtime(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    finished = true;
  }
  engine::Routine Inner() {
    ++steps;
    co_await engine::NextFrame();
    ++steps;
  }
  // Sets the flag only after both inner routines have run to their end, so it also shows that the
  // caller waits for them.
  engine::Routine Outer() {
    co_await Inner();
    co_await Inner();
    finished = true;
  }
  engine::Routine Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("net snapped");
  }
};

using RoutineTest = test::RuntimeTest;

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
  auto& host = engine::CreateGameObject("h").AddComponent<Host>();
  host.StartCoroutine(host.CountFrames());
  EXPECT_EQ(host.steps, 1);
  StepFrames(3);
  // One step at the start and one in each of three frames.
  EXPECT_EQ(host.steps, 4);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItForGoodButDisablingTheBehaviourDoesNot) {
  auto& host = engine::CreateGameObject("h").AddComponent<Host>();
  auto coroutine = host.StartCoroutine(host.CountFrames());
  host.SetEnabled(false);
  StepFrames(1);
  // The disabled behaviour still got its second step; from here on the count must stay at 2.
  EXPECT_EQ(host.steps, 2);
  host.gameObject().SetActive(false);
  EXPECT_FALSE(coroutine.IsRunning());
  // Reactivation must not revive the routine: the old one was ended, not paused.
  host.gameObject().SetActive(true);
  StepFrames(2);
  EXPECT_EQ(host.steps, 2);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
  auto& object = engine::CreateGameObject("h");
  auto& host = object.AddComponent<Host>();
  object.SetActive(false);
  EXPECT_FALSE(host.StartCoroutine(host.CountFrames()).IsRunning());
  EXPECT_TRUE(log().Contains("inactive", engine::LogLevel::Warning));
}

TEST(RoutineTimeScaleTest, WaitForSecondsFollowsTimeScaleAndRealtimeDoesNot) {
  struct Case {
    float timeScale;
    bool realtime;
    bool finishedAfterOneSecond;
  };
  // At scale 0.5, one real second is only 0.5 s of scaled time, short of the 1 s wait. At scale 0
  // the scaled wait gets nowhere while the realtime one still finishes.
  for (const Case c : {Case{1, false, true}, Case{0.5f, false, false}, Case{0, false, false}, Case{0, true, true}}) {
    // A new runtime for each case keeps the time scale and the objects of one case out of the
    // next.
    test::TestRuntime engine;
    auto& host = engine::CreateGameObject("h").AddComponent<Host>();
    engine::Time::SetTimeScale(c.timeScale);
    host.StartCoroutine(c.realtime ? host.WaitRealtime(1) : host.WaitScaled(1));
    engine.StepSeconds(1.0, 0.02);
    EXPECT_EQ(host.finished, c.finishedAfterOneSecond) << "scale " << c.timeScale << " realtime " << c.realtime;
  }
}

TEST_F(RoutineTest, WaitForSecondsResumesInTheFrameTheSpanIsReached) {
  auto& host = engine::CreateGameObject("h").AddComponent<Host>();
  host.StartCoroutine(host.WaitScaled(0.1f));
  // Four frames make 0.08 s, short of 0.1 s; the fifth reaches it.
  StepFrames(4, 0.02);
  EXPECT_FALSE(host.finished);
  StepFrames(1, 0.02);
  EXPECT_TRUE(host.finished);
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirCaller) {
  auto& host = engine::CreateGameObject("h").AddComponent<Host>();
  host.StartCoroutine(host.Outer());
  EXPECT_EQ(host.steps, 1);
  StepFrames(1);
  EXPECT_EQ(host.steps, 3) << "the first inner ends and the second begins in the same resumption";
  StepFrames(1);
  EXPECT_EQ(host.steps, 4);
  EXPECT_TRUE(host.finished);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  auto& host = engine::CreateGameObject("h").AddComponent<Host>();
  auto coroutine = host.StartCoroutine(host.Throws());
  // The first frame resumes the routine into its throw; the second shows that the runtime carries
  // on afterwards.
  StepFrames(2);
  EXPECT_FALSE(coroutine.IsRunning());
  EXPECT_TRUE(log().Contains("net snapped", engine::LogLevel::Error));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  auto& host = engine::CreateGameObject("h").AddComponent<Host>();
  auto coroutine = host.StartCoroutine(host.CountFrames());
  engine::Destroy(host.gameObject());
  // Checked before any frame is stepped: the routine ends with the Destroy call itself, not at the
  // end of the frame.
  EXPECT_FALSE(coroutine.IsRunning());
  StepFrames(2);
}

}  // namespace
