/*
 * Checks how sequences place tweens, callbacks and intervals on one timeline and play them frame
 * by frame. The tests build a chain, step the runtime by fixed frame times and compare the
 * animated floats, the recorded events or both. Times are mostly multiples of a quarter second or
 * smaller binary fractions, so positions can be worked out exactly. Other tests cover looping,
 * killing and completing from callbacks, lost targets, long-run drift and the rules on what may
 * still be added.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenProbe.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

class SequenceTest : public test::RuntimeTest {
 protected:
  // The getter and setter hold a reference to value, so the float must outlive the tween. Linear
  // easing makes the expected value a plain share of the elapsed time.
  Tween Linear(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // The text is copied into the callback, while events is reached through the fixture; the order
  // of the entries is the order in which callbacks ran.
  std::function<void()> Log(std::string text) {
    return [this, text] { events.push_back(text); };
  }
  std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinAndInsertLayOutTheSteps) {
  float a = 0, b = 5, c = 0, d = 0;
  // a fills 0 to 1 s and b 1 to 2 s. Join starts c together with b, the step appended last, and
  // Insert puts d at 0.5 s whatever was appended. Neither reaches past b, so the length stays 2 s.
  const Sequence sequence = Tweens::NewSequence()
                                .Append(Linear(a, 1, 1))
                                .Append(Linear(b, 1, 1))
                                .Join(Linear(c, 1, 0.5f))
                                .Insert(0.5f, Linear(d, 1, 0.25f))
                                .InsertCallback(0.25f, Log("at 0.25"))
                                .AppendCallback(Log("at end"))
                                .OnComplete(Log("complete"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
  struct Row {
    float a, b, c, d;
  };
  // b runs from 5 to 1, which is 4 units a second: 0.25 s after its start it reads 4. Until then
  // it must stay at 5.
  const Row rows[] = {
      {0.25f, 5, 0, 0},  // 0.25 s
      {0.5f, 5, 0, 0},   // d starts
      {0.75f, 5, 0, 1},  // d done
      {1, 5, 0, 1},      // b and c start; b from where it is
      {1, 4, 0.5f, 1},   // 1.25 s
      {1, 3, 1, 1},
      {1, 2, 1, 1},
      {1, 1, 1, 1},  // 2 s
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    StepFrames(1, 0.25);
    SCOPED_TRACE(testing::Message() << "at " << 0.25 * static_cast<double>(i + 1) << " s");
    EXPECT_FLOAT_EQ(a, rows[i].a);
    EXPECT_FLOAT_EQ(b, rows[i].b);
    EXPECT_FLOAT_EQ(c, rows[i].c);
    EXPECT_FLOAT_EQ(d, rows[i].d);
    // Only the 0.25 s callback has run before the eighth frame; that frame reaches 2 s and adds
    // both the end callback and the completion.
    EXPECT_EQ(events.size(), i < 7 ? 1u : 3u);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"at 0.25", "at end", "complete"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AFrameSpanningStepsRunsTheirCallbacksInOrderAndCarriesTheRest) {
  float a = 0, b = 0, c = 0;
  Tweens::NewSequence()
      .Append(Linear(a, 1, 0.125f).OnStart(Log("a start")).OnComplete(Log("a done")))
      .AppendCallback(Log("between"))
      .Append(Linear(b, 1, 0.125f).OnStart(Log("b start")).OnComplete(Log("b done")))
      .Append(Linear(c, 1, 0.125f).OnStart(Log("c start")).OnComplete(Log("c done")))
      .OnStart(Log("sequence start"));
  // 0.3125 s covers a and b, 0.125 s each, and leaves 0.0625 s for c. Each step must finish before
  // the next one starts, even inside one frame.
  StepFrames(1, 0.3125);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence start", "a start", "a done", "between", "b start", "b done",
                                              "c start"}));
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FLOAT_EQ(c, 0.5f);  // 0.0625 s of c's 0.125 s already played
}

TEST_F(SequenceTest, NestedSequencesAndIntervals) {
  float r = 0, p = 0, q = 0;
  const Sequence inner =
      Tweens::NewSequence().Append(Linear(p, 1, 0.5f)).AppendInterval(0.5f).Append(Linear(q, 1, 0.5f));
  // PrependInterval moves what is already there 0.5 s later: r plays from 0.5 s, p from 1 s and q
  // from 2 s, after the inner gap. The length is 0.5 + 0.5 + 1.5 = 2.5 s.
  const Sequence outer = Tweens::NewSequence().Append(Linear(r, 1, 0.5f)).Append(inner).PrependInterval(0.5f);
  EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
  struct Row {
    float r, p, q;
  };
  const Row rows[] = {
      {0, 0, 0},    {0, 0, 0},    {0.5f, 0, 0}, {1, 0, 0}, {1, 0.5f, 0},  // 0.25 .. 1.25 s
      {1, 1, 0},    {1, 1, 0},    {1, 1, 0},    {1, 1, 0.5f}, {1, 1, 1},  // 1.5 .. 2.5 s
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    StepFrames(1, 0.25);
    SCOPED_TRACE(testing::Message() << "at " << 0.25 * static_cast<double>(i + 1) << " s");
    EXPECT_FLOAT_EQ(r, rows[i].r);
    EXPECT_FLOAT_EQ(p, rows[i].p);
    EXPECT_FLOAT_EQ(q, rows[i].q);
  }
  EXPECT_FALSE(outer.IsActive());
  // The inner sequence ends along with the outer one and leaves no live handle behind.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, LoopsOfEachKind) {
  struct Row {
    const char* name;
    engine::LoopType type;
    std::vector<std::pair<float, float>> values;  // (a, b) every 0.5 s
  };
  // Two loops of 2 s give eight samples, and the ninth shows that nothing moves afterwards. At 2 s
  // Restart already shows the second loop's start, (0, 0), but the last loop stays at its end.
  // Yoyo plays the steps backwards, so b returns before a. Incremental carries on from the values
  // reached, up to 2.
  const Row rows[] = {
      {"restart",
       engine::LoopType::Restart,
       {{0.5f, 0}, {1, 0}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 1}}},
      {"yoyo",
       engine::LoopType::Yoyo,
       {{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0}}},
      {"incremental",
       engine::LoopType::Incremental,
       {{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1.5f, 1}, {2, 1}, {2, 1.5f}, {2, 2}, {2, 2}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    float a = 0, b = 0;
    int steps = 0;
    Tweens::NewSequence()
        .Append(Linear(a, 1, 1))
        .Append(Linear(b, 1, 1))
        .SetLoops(2, row.type)
        .OnStepComplete([&] { ++steps; });
    std::vector<std::pair<float, float>> seen;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
      StepFrames(2, 0.25);
      seen.emplace_back(a, b);
    }
    EXPECT_EQ(seen, row.values);
    EXPECT_EQ(steps, 2) << "every loop ends a step, the last one included";
  }
}

TEST_F(SequenceTest, CallbacksFireAgainInEveryLoop) {
  int calls = 0;
  float a = 0;
  Tweens::NewSequence().InsertCallback(0, [&] { ++calls; }).Append(Linear(a, 1, 0.5f)).SetLoops(3);
  // Three loops of 0.5 s end at 1.5 s; the eight frames run on to 2 s, so a fourth call would show
  // up.
  StepFrames(8, 0.25);
  EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, KillingFromInsideACallbackStopsRightThere) {
  float a = 0, b = 7;
  // The handle is declared before the chain because the callback captures it by reference.
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Linear(a, 1, 1))
      .Append(Linear(b, 1, 1))
      .InsertCallback(0.5f, [&] { sequence.Kill(); })
      .OnKill(Log("kill"))
      .OnComplete(Log("complete"));
  // Three seconds, well past the 2 s length: b must never start and the completion callback must
  // not run, though the kill callback does.
  StepFrames(12, 0.25);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 7.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CompletingFromInsideACallbackRunsTheRestOnce) {
  float a = 0, b = 0;
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Linear(a, 1, 1))
      .Append(Linear(b, 1, 1).OnComplete(Log("b done")))
      .InsertCallback(0.5f, [&] {
        events.push_back("at 0.5");
        sequence.Complete();
      })
      .AppendCallback(Log("at end"))
      .OnComplete(Log("complete"));
  // The second frame reaches 0.5 s, where the callback calls Complete while the sequence is still
  // being updated. Both tweens jump to their ends and the remaining callbacks run in timeline
  // order within this frame.
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"at 0.5", "b done", "at end", "complete"}));
  EXPECT_FALSE(sequence.IsActive());
  // Two more seconds would reveal a callback that ran a second time.
  StepFrames(8, 0.25);
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(SequenceTest, KillingATargetStopsItsStepWhileTheSequenceRunsOn) {
  auto& probe = engine::CreateGameObject("p").AddComponent<test::TweenProbe>();
  float other = 0;
  const Sequence sequence =
      Tweens::NewSequence()
          .Append(Tweens::ToMember(probe, &test::TweenProbe::value, &test::TweenProbe::SetValue, 1.0f, 1.0f)
                      .SetEase(Ease::Linear))
          .Join(Linear(other, 1, 1))
          .OnComplete(Log("complete"));
  StepFrames(2, 0.25);
  // The result is the number of tweens killed: the one step that targets probe. It stays at 0.5,
  // while the joined step still carries the sequence to its completion at 1 s.
  EXPECT_EQ(Tweens::Kill(probe), 1);
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(probe.value(), 0.5f);
  EXPECT_FLOAT_EQ(other, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AStepWhoseTargetIsDestroyedIsSkippedWithoutTouchingIt) {
  auto& go = engine::CreateGameObject("p");
  auto& probe = go.AddComponent<test::TweenProbe>();
  float after = 0;
  Tweens::NewSequence()
      .Append(Tweens::ToMember(probe, &test::TweenProbe::value, &test::TweenProbe::SetValue, 1.0f, 1.0f))
      .Append(Linear(after, 1, 0.5f))
      .OnComplete(Log("complete"));
  // The sequence is 1.5 s long and the test plays 2.25 s in all, enough for the second step to run
  // after the first one has lost its target.
  StepFrames(1, 0.25);
  engine::Destroy(go);
  StepFrames(8, 0.25);  // a write to the freed probe would stop the sanitizer build here
  EXPECT_FLOAT_EQ(after, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(SequenceTest, AThousandStepsDoNotDrift) {
  constexpr int kSteps = 1000;
  constexpr float kStep = 0.05f;
  constexpr double kFrame = 1.0 / 60.0;
  float value = 0;
  int frame = 0;
  std::vector<int> doneAt;
  Sequence sequence = Tweens::NewSequence();
  for (int i = 0; i < kSteps; ++i)
    sequence.Append(Linear(value, static_cast<float>(i + 1), kStep).OnComplete([&] { doneAt.push_back(frame); }));
  // 1000 steps of 0.05 s take 50 s, which is 3000 frames of 1/60 s. The limit of 4000 makes a
  // sequence that never ends fail rather than hang. The frame number rises before Step, so
  // callbacks record the frame they run in, counted from 1.
  while (sequence.IsActive() && frame < 4000) {
    ++frame;
    runtime().Step(kFrame);
  }
  ASSERT_EQ(doneAt.size(), static_cast<std::size_t>(kSteps));
  // Every step ends in the frame that crosses its exact end time: never later.
  for (int i = 0; i < kSteps; ++i) {
    const double end = static_cast<double>(kStep) * (i + 1);
    // Uses the frame time rounded to float; over thousands of frames that rounding adds up to more
    // than the 1e-6 tolerance.
    const double frameEnd = doneAt[static_cast<std::size_t>(i)] * static_cast<double>(static_cast<float>(kFrame));
    ASSERT_GE(frameEnd, end - 1e-6) << "step " << i;
    ASSERT_LT(frameEnd, end + kFrame + 1e-6) << "step " << i;
  }
  EXPECT_EQ(frame, 3000);
  EXPECT_FLOAT_EQ(value, 1000.0f);
}

TEST_F(SequenceTest, StepsAreAddedOnlyBeforeAnythingStarts) {
  float a = 0, b = 0, c = 0;
  const Tween shared = Linear(a, 1, 1);
  // The first sequence takes the tween, so the second append is refused with an error and leaves
  // that sequence empty, at length 0.
  Sequence first = Tweens::NewSequence().Append(shared);
  Sequence second = Tweens::NewSequence().Append(shared);
  EXPECT_TRUE(log().Contains("belongs to no other sequence", engine::LogLevel::Error));
  EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
  StepFrames(1, 0.25);
  // Cleared so that the next check can only be met by an error logged after this point.
  log().Clear();
  first.Append(Linear(b, 1, 1));
  EXPECT_TRUE(log().Contains("before it starts", engine::LogLevel::Error));
  // The refused append leaves the length as it was.
  EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
  const Tween started = Linear(c, 1, 1);
  StepFrames(1, 0.25);
  Tweens::NewSequence().Append(started);
  EXPECT_TRUE(log().Contains("fresh tween", engine::LogLevel::Error));
  // Refusing a tween that has already started must not stop it; it keeps playing on its own.
  EXPECT_TRUE(started.IsPlaying());
}

}  // namespace
