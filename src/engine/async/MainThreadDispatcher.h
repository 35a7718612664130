#pragma once

#include <functional>

namespace engine {

/// The one way other threads reach game code: actions queued from any thread run on
/// the main thread at the start of the next frame, in the order they were queued.
class MainThreadDispatcher {
 public:
  /// Thread-safe.
  static void Enqueue(std::function<void()> action);
  /// Runs everything queued so far (the Runtime calls it each frame). Actions queued
  /// while it runs wait for the next drain.
  static void Drain();
  static std::size_t PendingCount();
};

}  // namespace engine
