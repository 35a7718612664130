/*
 * Stress-tests the hand-over of work from many threads to the main thread. Producers enqueue small
 * closures while the test keeps stepping frames, and the closures record their thread and item
 * number for the checks at the end.
 */
#include "engine/async/MainThreadDispatcher.h"
#include "support/RuntimeFixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using MainThreadDispatcherThreads = test::RuntimeTest;

// Eight producers enqueue while the main thread runs frames: every item runs exactly
// once, on the main thread, in each producer's order.
TEST_F(MainThreadDispatcherThreads, EveryItemRunsOnceOnTheMainThreadInProducerOrder) {
  constexpr int kProducers = 8;
  constexpr int kItems = 2000;
  const auto mainThread = std::this_thread::get_id();
  // Sized before the threads start, so the closures never grow the outer vector. They take no lock
  // because they are expected to run one after another on the main thread.
  std::vector<std::vector<int>> seen(kProducers);
  std::atomic<int> wrongThread{0};
  std::atomic<int> producersDone{0};

  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      for (int i = 0; i < kItems; ++i) {
        engine::MainThreadDispatcher::Enqueue([&, p, i] {
          if (std::this_thread::get_id() != mainThread) ++wrongThread;
          seen[static_cast<std::size_t>(p)].push_back(i);
        });
      }
      // Counted after the producer's last Enqueue, so a full count means that all items are
      // already queued.
      ++producersDone;
    });
  }
  while (producersDone < kProducers) StepFrames(1);
  for (auto& t : producers) t.join();
  // Runs items queued after the loop's last frame had drained the queue; without it the size check
  // could miss the tail.
  StepFrames(1);

  EXPECT_EQ(wrongThread, 0);
  for (int p = 0; p < kProducers; ++p) {
    const auto& items = seen[static_cast<std::size_t>(p)];
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kItems)) << "producer " << p;
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(items[static_cast<std::size_t>(i)], i) << "producer " << p;
  }
}

}  // namespace
