#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Keeps one listener subscribed; unsubscribes when reset or destroyed. Move-only.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _unsubscribe = std::exchange(other._unsubscribe, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto unsubscribe = std::exchange(_unsubscribe, {})) unsubscribe();
  }
  /// Leaves the listener subscribed for the lifetime of the event.
  void Release() { _unsubscribe = {}; }
  bool Active() const { return static_cast<bool>(_unsubscribe); }

 private:
  std::function<void()> _unsubscribe;
};

}  // namespace engine
