/*
 * Checks tasks that wait in real time, return values to their awaiter and report through a handle
 * whether they completed, failed or were cancelled. The coroutines write their results through
 * pointers to the test's locals, which stay readable after a task is cancelled. Time moves only
 * when a test steps it.
 */
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/RuntimeFixture.h"

#include <stdexcept>
#include <string>

namespace {

using TaskTest = test::RuntimeTest;

engine::Task<int> DelayedValue(int ms, int value, int* resumed) {
  co_await engine::Delay(ms);
  ++*resumed;
  co_return value;
}

// The second delay starts only when the first has returned, so the sum is written after about 200
// ms, not 100.
engine::Task<void> SumTwo(int* out, int* resumed) {
  const int a = co_await DelayedValue(100, 2, resumed);
  const int b = co_await DelayedValue(100, 3, resumed);
  *out = a + b;
}

TEST_F(TaskTest, AwaitsDelaysInRealTimeAndReturnsValues) {
  int sum = 0;
  int resumed = 0;
  auto handle = engine::RunAsync(nullptr, SumTwo(&sum, &resumed));
  // 0.15 s lies between the end of the first delay at 0.1 s and the end of the second at 0.2 s, so
  // exactly one has resumed.
  StepSeconds(0.15, 0.05);
  EXPECT_EQ(resumed, 1);
  StepSeconds(0.1, 0.05);
  EXPECT_EQ(sum, 5);
  EXPECT_TRUE(handle.IsCompleted());
}

TEST_F(TaskTest, KeepsRunningWhileTheOwnerIsInactiveAndIsCancelledWhenItIsDestroyed) {
  auto& owner = engine::CreateGameObject("owner");
  int resumed = 0;
  int sum = 0;
  auto handle = engine::RunAsync(&owner, SumTwo(&sum, &resumed));
  owner.SetActive(false);
  StepSeconds(0.15, 0.05);
  EXPECT_EQ(resumed, 1);
  engine::Destroy(owner);
  // Far longer than what was left of the second delay, so a task that was still alive would have
  // resumed by now.
  StepSeconds(0.5, 0.05);
  EXPECT_EQ(resumed, 1) << "never resumed after its owner is gone";
  EXPECT_TRUE(handle.IsCancelled());
  EXPECT_FALSE(handle.IsCompleted());
}

TEST_F(TaskTest, IgnoresTheTimeScale) {
  engine::Time::SetTimeScale(0);
  int resumed = 0;
  int sum = 0;
  engine::RunAsync(nullptr, SumTwo(&sum, &resumed));
  StepSeconds(0.25, 0.05);
  EXPECT_EQ(sum, 5);
}

engine::Task<int> Fails() {
  co_await engine::NextFrameAsync();
  throw std::runtime_error("tank empty");
}

engine::Task<void> Catches(std::string* caught) {
  try {
    co_await Fails();
  } catch (const std::runtime_error& e) {
    *caught = e.what();
  }
}

// Has no handler, so the exception leaves the outermost task and marks its handle as faulted.
engine::Task<void> Propagates() { co_await Fails(); }

TEST_F(TaskTest, AnExceptionIsLoggedOnceAndReachesTheAwaiter) {
  std::string caught;
  auto caughtHandle = engine::RunAsync(nullptr, Catches(&caught));
  auto failedHandle = engine::RunAsync(nullptr, Propagates());
  StepFrames(2);
  EXPECT_EQ(caught, "tank empty");
  EXPECT_TRUE(caughtHandle.IsCompleted());
  EXPECT_FALSE(caughtHandle.IsFaulted());
  EXPECT_TRUE(failedHandle.IsFaulted());
  // Two chains fail here, each with an inner and an outer task. The chain that catches its
  // exception is logged as well, which gives 2; logging in every task would give more.
  int logged = 0;
  for (const auto& line : log().Lines())
    if (line.level == engine::LogLevel::Error && line.text.find("tank empty") != std::string::npos) ++logged;
  EXPECT_EQ(logged, 2) << "once per failing chain, not once per awaiting task";
}

}  // namespace
