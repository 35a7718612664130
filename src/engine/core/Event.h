#pragma once

#include "engine/core/CallbackGuard.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A typed listener list ("trigger now"). Listeners run in subscription order. A
/// listener removed during a dispatch is not called later in that dispatch; one
/// added during a dispatch is first called by the next dispatch. A listener that
/// throws is logged (with its owner when it was bound to one) and the others still run.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() : _state(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Subscribes `listener`; it stays subscribed while the returned Subscription lives.
  [[nodiscard]] Subscription Subscribe(Listener listener) { return Add(std::move(listener), {}, nullptr); }

  /// Subscribes a member of a scene object; a destroyed listener is skipped and dropped.
  template <class T>
  [[nodiscard]] Subscription Bind(const Ref<T>& listener, void (T::*method)(Args...)) {
    return Add([listener, method](Args... args) { (listener.Get()->*method)(args...); },
               [listener] { return static_cast<bool>(listener); }, listener.Get());
  }
  /// Subscribes a callable that only runs while `owner` is alive.
  template <class T>
  [[nodiscard]] Subscription Bind(const Ref<T>& owner, Listener listener) {
    return Add(std::move(listener), [owner] { return static_cast<bool>(owner); }, owner.Get());
  }

  void Invoke(Args... args) {
    std::shared_ptr<State> state = _state;  // the event may die inside a listener
    ++state->dispatching;
    const std::size_t count = state->slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      std::shared_ptr<Slot> slot = state->slots[i];
      if (!slot->live) continue;
      if (slot->alive && !slot->alive()) {
        slot->live = false;
        continue;
      }
      // The owner is alive here, so naming it in a log line is safe.
      CallbackGuard::Run(slot->owner, "Event listener", [&] { slot->listener(args...); });
    }
    if (--state->dispatching == 0) state->Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  /// Drops every listener (their Subscriptions become no-ops).
  void Clear() {
    for (auto& slot : _state->slots) slot->live = false;
    _state->Compact();
  }
  std::size_t ListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(_state->slots.begin(), _state->slots.end(), [](const auto& s) { return s->live; }));
  }

 private:
  struct Slot {
    Listener listener;
    std::function<bool()> alive;
    const Object* owner = nullptr;  // read only while alive() holds
    bool live = true;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int dispatching = 0;
    void Compact() {
      if (dispatching == 0) std::erase_if(slots, [](const auto& s) { return !s->live; });
    }
  };

  Subscription Add(Listener listener, std::function<bool()> alive, const Object* owner) {
    auto slot = std::make_shared<Slot>(Slot{std::move(listener), std::move(alive), owner});
    _state->slots.push_back(slot);
    std::weak_ptr<State> weakState = _state;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      if (auto s = weakSlot.lock()) s->live = false;
      if (auto st = weakState.lock()) st->Compact();
    });
  }

  std::shared_ptr<State> _state;
};

/// An Event that is process-wide state (a static member of a game class): each new
/// Runtime starts it without listeners.
template <class... Args>
class StaticEvent : public Event<Args...> {
 public:
  StaticEvent() {
    ProcessWide::Register([this] { this->Clear(); });
  }
};

}  // namespace engine
