/*
 * Takes pause tokens that overlap, are moved or outlive their runtime, and checks whether the game
 * still stands still. The fixture measures this in two ways over one frame, by game time and by a
 * tween that runs on scaled time.
 */
#include "engine/core/PauseRequest.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/RuntimeFixture.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using engine::PauseRequest;

class PauseRequestTest : public test::RuntimeTest {
 protected:
  // Game time and a scaled tween's time advanced by one frame of 0.1 s.
  std::pair<double, float> Advance() {
    const double before = engine::Time::timeAsDouble();
    const float tweenBefore = _tweened;
    StepFrames(1, 0.1);
    return {engine::Time::timeAsDouble() - before, _tweened - tweenBefore};
  }

  void SetUp() override {
    // Linear from 0 to 100 over 100 s, so the value grows by one per game second and its change
    // can be compared directly with elapsed game time.
    engine::Tweens::To<float>([this] { return _tweened; }, [this](float v) { _tweened = v; }, 100.0f, 100.0f)
        .SetEase(engine::Ease::Linear);
  }

  float _tweened = 0;
};

TEST_F(PauseRequestTest, OverlappingPausersKeepTheGameStillUntilTheLastOneEnds) {
  // With this scale a free frame of 0.1 s gives 0.05 s of game time, which is what must return
  // after the last release.
  engine::Time::SetTimeScale(0.5f);
  std::optional<PauseRequest> a = PauseRequest::Take("A");
  PauseRequest b = PauseRequest::Take("B");
  EXPECT_EQ(Advance(), std::make_pair(0.0, 0.0f));

  a.reset();  // A closes first: B still holds the game
  EXPECT_TRUE(PauseRequest::AnyActive());
  EXPECT_EQ(PauseRequest::Holders(), std::vector<std::string>{"B"});
  EXPECT_EQ(Advance(), std::make_pair(0.0, 0.0f));

  b.Release();
  b.Release();  // a second release ends nothing else
  EXPECT_FALSE(PauseRequest::AnyActive());
  const auto [gameSeconds, tweenChange] = Advance();
  EXPECT_NEAR(gameSeconds, 0.05, 1e-6) << "the game's own time scale comes back untouched";
  EXPECT_NEAR(tweenChange, 0.05f, 1e-4f);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(PauseRequestTest, AMovedTokenHoldsTheOneRequest) {
  PauseRequest first = PauseRequest::Take("panel");
  PauseRequest second = std::move(first);
  EXPECT_FALSE(first.active());  // NOLINT(bugprone-use-after-move): a moved-from token is empty
  // The moved-from token no longer owns the request, so releasing it must not end the one that
  // second holds.
  first.Release();
  EXPECT_TRUE(PauseRequest::AnyActive());
  // Assigning an empty token over a holding one ends the request it held.
  second = PauseRequest{};
  EXPECT_FALSE(PauseRequest::AnyActive());
}

TEST(PauseRequestRuntimeTest, ANewRuntimeStartsUnpausedAndAnOldTokenEndsNothingOfIt) {
  // Declared outside the block so that the token outlives the runtime it was taken in.
  std::optional<PauseRequest> stale;
  {
    test::TestRuntime old;
    stale = PauseRequest::Take("left over");
  }
  test::TestRuntime fresh;
  EXPECT_FALSE(PauseRequest::AnyActive());
  PauseRequest live = PauseRequest::Take("live");
  stale.reset();
  EXPECT_TRUE(live.active());
}

}  // namespace
