/*
 * Exercises event subscriptions when listeners come and go at awkward moments: during a dispatch,
 * after the event is gone, or after their object was destroyed. A subscription object owns its
 * listener's place, so unless it is released, its lifetime or a Reset decides whether the listener
 * is still called.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"

#include <optional>
#include <vector>

namespace {

using EventTest = test::RuntimeTest;

TEST_F(EventTest, ListenerRemovedDuringDispatchIsNotCalledLaterInIt) {
  engine::Event<int> event;
  std::vector<int> calls;
  // Declared before the first listener so that its lambda can reset it; filled in below.
  engine::Subscription second;
  auto first = event.Subscribe([&](int) {
    calls.push_back(1);
    second.Reset();
  });
  second = event.Subscribe([&](int) { calls.push_back(2); });
  event.Invoke(0);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EventTest, ListenerAddedDuringDispatchIsFirstCalledByTheNextOne) {
  engine::Event<> event;
  int late = 0;
  std::optional<engine::Subscription> added;
  auto adder = event.Subscribe([&] {
    // Subscribes on the first call only, so the second Invoke meets exactly one late listener.
    if (!added) added = event.Subscribe([&] { ++late; });
  });
  event.Invoke();
  EXPECT_EQ(late, 0);
  event.Invoke();
  EXPECT_EQ(late, 1);
}

TEST_F(EventTest, SubscriptionEndsWithItsScopeAndMayOutliveTheEvent) {
  int calls = 0;
  engine::Subscription outliving;
  {
    engine::Event<> event;
    { auto scoped = event.Subscribe([&] { ++calls; }); }
    outliving = event.Subscribe([&] { ++calls; });
    event.Invoke();
  }
  // The event is already destroyed, so Reset has nothing left to unsubscribe from and must not
  // touch it.
  outliving.Reset();
  EXPECT_EQ(calls, 1);
}

class Listener : public engine::Behaviour {
 public:
  int heard = 0;
  void Hear(int amount) { heard += amount; }
};

TEST_F(EventTest, BoundListenerIsSkippedOnceDestroyed) {
  engine::Event<int> event;
  auto& listener = engine::CreateGameObject("l").AddComponent<Listener>();
  auto binding = event.Bind(engine::Ref<Listener>(listener), &Listener::Hear);
  event.Invoke(2);
  EXPECT_EQ(listener.heard, 2);
  engine::Destroy(listener.gameObject());
  event.Invoke(5);  // memory still valid until the end of the frame: a call would show
  EXPECT_EQ(listener.heard, 2);
  EXPECT_EQ(event.ListenerCount(), 0u);
  StepFrames(1);
  // The listener's memory is gone after the frame, so this call must not reach it.
  event.Invoke(1);
}

engine::StaticEvent<> gStaticEvent;

TEST_F(EventTest, StaticEventStartsEmptyWithEachRuntime) {
  gStaticEvent.Subscribe([] {}).Release();
  EXPECT_EQ(gStaticEvent.ListenerCount(), 1u);
  test::TestRuntime* next = nullptr;
  (void)next;
  // The event is a global and keeps its released listener until this reset.
  engine::ProcessWide::ResetAll();
  EXPECT_EQ(gStaticEvent.ListenerCount(), 0u);
}

}  // namespace
