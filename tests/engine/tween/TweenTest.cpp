/*
 * Checks single tweens from start to finish: what they read and write, easing, looping, delays,
 * update phases, time scales and how handles behave once a tween is gone. A typical test creates
 * tweens on local floats or on a component, steps the runtime by fixed frames and compares the
 * values. Creating a tween is enough to make it run; a handle is needed only to control or query
 * it. The last test compares tween timing with coroutine waits. Tests that loop over rows end the
 * leftover tweens before the next row.
 */
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/RuntimeFixture.h"
#include "engine/tween/TweenProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using test::TweenProbe;

class TweenTest : public test::RuntimeTest {
 protected:
  // Keeps a reference to value for both reading and writing, so the float must live as long as the
  // tween does.
  Tween Linear(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

TEST_F(TweenTest, ReadsTheStartWhenItStartsAndLandsExactlyOnTheEnd) {
  float value = 2;
  Linear(value, 4, 1.0f);
  // From 0 to 4 the first quarter gives 1; a start of 2 read at creation would have given 2.5.
  value = 0;  // changed before the first update: the tween starts from here
  StepFrames(1, 0.25);
  EXPECT_FLOAT_EQ(value, 1.0f);
  StepFrames(5, 0.25);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
  float value = 0;
  Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, while a linear tween would give 0.5.
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, IntegerTweensRoundHalvesToEven) {
  int value = 0;
  std::vector<int> seen;
  // Each frame adds 1.25. The two halves tell the rounding rule apart: 2.5 goes down to 2 and 7.5
  // goes up to 8.
  Tweens::To<int>([&] { return value; }, [&](int v) { seen.push_back(value = v); }, 10, 1.0f).SetEase(Ease::Linear);
  StepFrames(8, 0.125);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 10}));  // 1.25, 2.5, 3.75, 5, ...
}

TEST_F(TweenTest, RelativeAndFromChangeWhereItGoes) {
  float relative = 1;
  // The 5 is added to the start, so this one runs from 1 to 6 and reads 3.5 halfway.
  Linear(relative, 5, 1.0f).SetRelative();
  float from = 0;
  // From swaps the ends: the value starts at the given 10 and returns to the 0 it held.
  Linear(from, 10, 1.0f).From();
  EXPECT_FLOAT_EQ(from, 10.0f);  // jumps to the given end at once
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(relative, 3.5f);
  EXPECT_FLOAT_EQ(from, 5.0f);
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(relative, 6.0f);
  EXPECT_FLOAT_EQ(from, 0.0f);
}

TEST_F(TweenTest, AxisTweensOfOneTransformRunSideBySide) {
  auto& transform = engine::CreateGameObject("t").transform();
  transform.SetLocalPosition(Vector3(1, 2, 3));
  // The two tweens have different lengths and share one position, so each may write only its own
  // axis. Halfway x is 3 and y has already reached 0; z stays 3 throughout.
  Tweens::LocalMoveX(transform, 5, 1.0f).SetEase(Ease::Linear);
  Tweens::LocalMoveY(transform, 0, 0.5f).SetEase(Ease::Linear);
  StepFrames(2, 0.25);
  EXPECT_EQ(transform.localPosition(), Vector3(3, 0, 3));
  StepFrames(2, 0.25);
  EXPECT_EQ(transform.localPosition(), Vector3(5, 0, 3));
}

TEST_F(TweenTest, WorldMovesAndScalesHonourTheParent) {
  auto& parent = engine::CreateGameObject("parent").transform();
  parent.SetLocalPosition(Vector3(10, 0, 0));
  auto& child = engine::CreateGameObject("child", &parent).transform();
  Tweens::Move(child, Vector3(0, 4, 0), 0.5f);
  Tweens::Scale(child, 2.0f, 0.5f);
  StepFrames(2, 0.25);
  // The target is a world position: with the parent at x = 10, the child needs a local x of -10.
  // Scale is set locally.
  EXPECT_EQ(child.position(), Vector3(0, 4, 0));
  EXPECT_EQ(child.localPosition(), Vector3(-10, 4, 0));
  EXPECT_EQ(child.localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, FastRotationsTakeTheShortWayAndBeyond360TurnsTheAngles) {
  auto& fast = engine::CreateGameObject("fast").transform();
  auto& spin = engine::CreateGameObject("spin").transform();
  // Turning to 270 degrees is the same as turning to -90, so the short way is at -45 halfway.
  // Beyond360 follows the angle itself and is at 135. Both end in the same orientation.
  Tweens::LocalRotate(fast, Vector3(0, 0, 270), 1.0f).SetEase(Ease::Linear);
  Tweens::LocalRotate(spin, Vector3(0, 0, 270), 1.0f, engine::RotateMode::Beyond360).SetEase(Ease::Linear);
  StepFrames(2, 0.25);
  EXPECT_NEAR(engine::Quaternion::Angle(fast.localRotation(), engine::Quaternion::Euler(0, 0, -45)), 0.0f, 0.01f);
  EXPECT_NEAR(engine::Quaternion::Angle(spin.localRotation(), engine::Quaternion::Euler(0, 0, 135)), 0.0f, 0.01f);
  StepFrames(2, 0.25);
  EXPECT_NEAR(engine::Quaternion::Angle(fast.localRotation(), spin.localRotation()), 0.0f, 0.01f);
}

TEST_F(TweenTest, DelaysWaitThenCarryTheirLeftover) {
  float alone = 0, first = 0, second = 0;
  int starts = 0;
  // The delay ends inside the second frame, at 0.3125 s, so by 0.5 s the tween has played 0.1875
  // s. The unused part of the frame is not lost.
  Linear(alone, 1, 1).SetDelay(0.3125f).OnStart([&] { ++starts; });
  const engine::Sequence sequence =
      Tweens::NewSequence().Append(Linear(first, 1, 0.5f)).Append(Linear(second, 1, 0.5f).SetDelay(0.25f));
  // A step's delay counts towards the sequence: 0.5 + 0.25 + 0.5 = 1.25 s. The second step thus
  // plays from 0.75 s and is halfway at 1 s.
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
  StepFrames(1, 0.25);
  EXPECT_EQ(starts, 0);
  EXPECT_FLOAT_EQ(alone, 0.0f);
  StepFrames(1, 0.25);
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(alone, 0.1875f);
  StepFrames(1, 0.25);
  EXPECT_FLOAT_EQ(second, 0.0f);  // 0.75 s: the step's delay just ended
  StepFrames(1, 0.25);
  EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, FloatAndDelayedCallRunOnTheirOwn) {
  std::vector<float> values;
  Tweens::Float(1, 0, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  StepFrames(1, 0.25);
  EXPECT_EQ(calls, 0);
  StepFrames(3, 0.25);
  // Two writes in four frames: once the end value is delivered, the setter is not called again.
  EXPECT_EQ(values, (std::vector<float>{0.5f, 0.0f}));
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, MemberShortcutsNameTheirTarget) {
  auto& probe = engine::CreateGameObject("p").AddComponent<TweenProbe>();
  probe.SetColor(engine::Color(1, 0, 0, 1));
  // The three shortcuts reach the probe in different ways, through a getter and setter, through
  // the alpha of a colour and through a plain field. Each also records the probe as its target,
  // which is how IsTweening and Kill find them.
  Tweens::ToMember(probe, &TweenProbe::value, &TweenProbe::SetValue, 2.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::ToAlpha(probe, &TweenProbe::color, &TweenProbe::SetColor, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::ToField(probe, &TweenProbe::fill, 1.0f, 1.0f).SetEase(Ease::Linear);
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(probe.value(), 1.0f);
  EXPECT_EQ(probe.color(), engine::Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(probe.fill, 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(probe));
  EXPECT_EQ(Tweens::Kill(probe), 3);
  EXPECT_FALSE(Tweens::IsTweening(probe));
  StepFrames(2, 0.25);
  // Without completion, Kill leaves the value where it was, halfway to 2.
  EXPECT_FLOAT_EQ(probe.value(), 1.0f);
}

TEST_F(TweenTest, KillingATargetCanCompleteItsTweensFirst) {
  auto& probe = engine::CreateGameObject("p").AddComponent<TweenProbe>();
  std::vector<std::string> events;
  Tweens::ToMember(probe, &TweenProbe::value, &TweenProbe::SetValue, 3.0f, 1.0f)
      .OnComplete([&] { events.push_back("complete"); })
      .OnKill([&] { events.push_back("kill"); });
  StepFrames(1, 0.25);
  // With true the tween first jumps to its end and reports completion, and only then reports the
  // kill.
  Tweens::Kill(probe, true);
  EXPECT_FLOAT_EQ(probe.value(), 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, ADestroyedTargetsTweensDieWithoutTouchingIt) {
  auto& go = engine::CreateGameObject("p");
  auto& probe = go.AddComponent<TweenProbe>();
  int callbacks = 0;
  const Tween member = Tweens::ToMember(probe, &TweenProbe::value, &TweenProbe::SetValue, 1.0f, 1.0f)
                           .OnComplete([&] { ++callbacks; })
                           .OnKill([&] { ++callbacks; });
  const Tween move = Tweens::LocalMoveX(go.transform(), 5.0f, 1.0f);
  float linked = 0;
  // This tween writes a local float and never touches the object; SetLink alone ties its life to
  // it.
  const Tween link = Linear(linked, 1.0f, 1.0f).SetLink(go);
  StepFrames(1, 0.25);
  // Copied before the Destroy, because the probe may not be read once it is freed.
  const int writes = probe.writes;
  engine::Destroy(go);
  StepFrames(8, 0.25);  // the object is freed at the end of the first of these frames
  EXPECT_FALSE(member.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(link.IsActive());
  // Losing the target is neither a completion nor a kill as far as callbacks go: both stay silent.
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(writes, 1);
  EXPECT_FLOAT_EQ(linked, 0.25f);
}

TEST_F(TweenTest, ATargetDestroyedByACallbackIsNotWrittenInThatUpdate) {
  auto& go = engine::CreateGameObject("p");
  int writes = 0;
  Tweens::To<float>([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f)
      .SetTarget(go.transform())
      .OnStart([&] { engine::Destroy(go); });
  StepFrames(3);
  EXPECT_EQ(writes, 0);
}

// Copies the watched float during Update and LateUpdate, so a test can tell between which phases a
// tween wrote it. The pointer must be set before the first frame, as both methods read through it
// unchecked.
class PhaseRecorder final : public engine::Behaviour {
 public:
  void Update() override { inUpdate = *watched; }
  void LateUpdate() override { inLateUpdate = *watched; }
  float* watched = nullptr;
  float inUpdate = -1;
  float inLateUpdate = -1;
};

TEST_F(TweenTest, UpdatePhasesPlaceTheTweenInTheFrame) {
  struct Row {
    engine::TweenUpdate phase;
    float inUpdate, inLateUpdate, afterFrame;
  };
  // One 0.1 s frame holds five 0.02 s fixed steps, which run before Update.
  const Row rows[] = {
      {engine::TweenUpdate::Normal, 0.0f, 0.1f, 0.1f},
      {engine::TweenUpdate::Late, 0.0f, 0.0f, 0.1f},
      {engine::TweenUpdate::Fixed, 0.1f, 0.1f, 0.1f},
  };
  float value = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.phase));
    value = 0;
    auto& recorder = engine::CreateGameObject("r").AddComponent<PhaseRecorder>();
    recorder.watched = &value;
    StepFrames(1, 0.1);  // starts the recorder
    Linear(value, 1.0f, 1.0f).SetUpdate(row.phase);
    StepFrames(1, 0.1);
    EXPECT_NEAR(recorder.inUpdate, row.inUpdate, 1e-5f);
    EXPECT_NEAR(recorder.inLateUpdate, row.inLateUpdate, 1e-5f);
    EXPECT_NEAR(value, row.afterFrame, 1e-5f);
    engine::Destroy(recorder.gameObject());
    // The tween would need ten such frames to end, so it is still alive and would go on writing
    // value during the next row.
    Tweens::KillAll();
  }
}

TEST_F(TweenTest, TimeScalesFreezeScaledTweensButNotUnscaledOnes) {
  struct Row {
    const char* name;
    float engineScale, libraryScale;
    float scaledAfter;
  };
  // The first frame runs at normal speed and takes both tweens to 0.25. In the second, a scale of
  // 0 adds nothing to the scaled one and a scale of 2 adds 0.5, giving 0.75.
  const Row rows[] = {
      {"library at 0", 1, 0, 0.25f},
      {"engine at 0", 0, 1, 0.25f},
      {"library at 2", 1, 2, 0.75f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1.0f, 1.0f);
    // Passing true frees the tween from both scales, the engine's and the library's.
    Linear(unscaled, 1.0f, 1.0f).SetUpdate(true);
    StepFrames(1, 0.25);
    engine::Time::SetTimeScale(row.engineScale);
    Tweens::timeScale = row.libraryScale;
    StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(scaled, row.scaledAfter);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // Both scales are shared state that outlives the row, so they go back to 1 before the next one
    // starts.
    engine::Time::SetTimeScale(1);
    Tweens::timeScale = 1;
    Tweens::KillAll();
  }
}

TEST_F(TweenTest, PauseRestartAndKeptTweens) {
  float value = 0;
  // Without auto-kill a finished tween keeps its handle valid, which is what allows the Restart
  // below.
  Tween tween = Linear(value, 1.0f, 0.5f).SetAutoKill(false);
  StepFrames(1, 0.25);
  tween.Pause();
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  StepFrames(2, 0.25);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween.IsActive());  // kept: no auto-kill
  // Restart writes the start value at once, without waiting for a frame, and leaves the tween
  // playing.
  tween.Restart();
  EXPECT_FLOAT_EQ(value, 0.0f);
  StepFrames(1, 0.25);
  EXPECT_FLOAT_EQ(value, 0.5f);
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
  float first = 0, second = 0;
  const Tween old = Linear(first, 1.0f, 0.25f);
  StepFrames(2, 0.25);  // completes and leaves the pool
  EXPECT_FALSE(old.IsActive());
  const Tween fresh = Linear(second, 1.0f, 1.0f);
  // The old handle must be recognised as outdated; otherwise these two calls would end or finish
  // the new tween, and second would not read 0.25.
  Tween(old).Kill();
  Tween(old).Complete();
  StepFrames(1, 0.25);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FLOAT_EQ(second, 0.25f);
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, KillingOrCompletingFromItsOwnCallbacksIsSafe) {
  float killed = 0, completed = 0;
  int kills = 0, completes = 0, updates = 0;
  // Declared first, since the callback captures the handle by reference and uses it only once the
  // tween runs.
  Tween killer;
  killer = Linear(killed, 1.0f, 1.0f).OnUpdate([&] {
    ++updates;
    if (killed >= 0.5f) killer.Kill();
  });
  killer.OnKill([&] { ++kills; });
  Tween completer;
  completer = Linear(completed, 1.0f, 1.0f)
                  .OnUpdate([&] {
                    if (completed >= 0.25f) completer.Kill(true);
                  })
                  .OnComplete([&] { ++completes; });
  StepFrames(6, 0.25);
  EXPECT_FLOAT_EQ(killed, 0.5f);
  // The updates at 0.25 s and 0.5 s; the second one kills the tween, so no later frame reaches the
  // callback.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(completed, 1.0f);
  // The condition in OnUpdate still holds after the jump to 1, yet the completion must be reported
  // just once.
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(completer.IsActive());
}

struct LoopRow {
  const char* name;
  engine::LoopType type;
  int loops;
  std::vector<float> values;  // every 0.5 s of a 0 -> 1 tween of 1 s
};

TEST_F(TweenTest, LoopsOfEachKind) {
  // Samples on a loop boundary show the difference: Restart already reads the next loop's 0, Yoyo
  // reads the end it turns at, and Incremental goes on from there. After the last loop the value
  // stays put. The endless row is still moving at its seventh sample.
  const LoopRow rows[] = {
      {"restart", engine::LoopType::Restart, 3, {0.5f, 0, 0.5f, 0, 0.5f, 1, 1}},
      {"yoyo", engine::LoopType::Yoyo, 3, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}},
      {"incremental", engine::LoopType::Incremental, 3, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3}},
      {"endless yoyo", engine::LoopType::Yoyo, -1, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f}},
  };
  for (const LoopRow& row : rows) {
    SCOPED_TRACE(row.name);
    float value = 0;
    std::string ends;  // 's' per step completed, 'c' on completion
    const Tween tween = Linear(value, 1.0f, 1.0f)
                            .SetLoops(row.loops, row.type)
                            .OnStepComplete([&] { ends += 's'; })
                            .OnComplete([&] { ends += 'c'; });
    std::vector<float> seen;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
      StepFrames(2, 0.25);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, row.values);
    // The samples span 3.5 s, so three one-second loops have ended in each row, the endless one
    // included.
    EXPECT_EQ(ends, row.loops < 0 ? "sss" : "sssc") << "every loop ends a step, the last one before completion";
    EXPECT_EQ(tween.IsActive(), row.loops < 0);
    // The endless tween still refers to value and ends, which go out of scope here, so it has to
    // be gone before the next row.
    Tweens::KillAll();
  }
}

}  // namespace

namespace {

// Writes the number of the frame in which the wait ended. The target is held by reference across
// the suspension, so it must outlive the coroutine.
engine::Routine WaitThenMark(float seconds, std::int64_t& frame) {
  co_await engine::WaitForSeconds(seconds);
  frame = engine::Time::frameCount();
}

// Adds nothing to Behaviour; it gives the test a component to start the coroutine on.
class Waiter : public engine::Behaviour {};

TEST_F(TweenTest, ATweenEndsInTheSameFrameAsAWaitOfTheSameLength) {
  // 50 float frames of 0.02 s sum to a hair under 1 s: both clocks allow the same slack.
  const struct {
    float seconds;
    double frame;
  } rows[] = {{1.0f, 0.02}, {0.1f, 0.02}, {1.0f, 1.0 / 60.0}, {2.5f, 1.0 / 30.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.seconds);
    std::int64_t waited = -1, tweened = -1;
    engine::CreateGameObject("waiter").AddComponent<Waiter>().StartCoroutine(WaitThenMark(row.seconds, waited));
    float value = 0;
    Linear(value, 1, row.seconds).OnComplete([&] { tweened = engine::Time::frameCount(); });
    // The extra 0.2 s leaves room for a finish that comes some frames late, so it shows up as a
    // differing frame number.
    StepSeconds(row.seconds + 0.2, row.frame);
    // Both numbers start at -1, so without this check two waits that never ended would count as
    // equal.
    EXPECT_GT(waited, 0);
    EXPECT_EQ(tweened, waited);
  }
}

}  // namespace
