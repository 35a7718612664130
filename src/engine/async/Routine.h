#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineState;

/// A game-time coroutine: a function returning Routine that co_awaits NextFrame(),
/// WaitForSeconds(s), WaitForSecondsRealtime(s), WaitForFixedUpdate(), WaitUntil(pred),
/// WaitWhile(pred) or another Routine (which then runs inside it). Started with
/// Behaviour::StartCoroutine, which owns it; move-only.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  // Awaiting a Routine from a Routine runs it as a nested step of the caller.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const {
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
  }

  std::coroutine_handle<promise_type> handle() const { return _handle; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
  void Destroy() {
    if (_handle) std::exchange(_handle, {}).destroy();
  }
  std::coroutine_handle<promise_type> _handle;
};

/// What a suspended routine waits for.
enum class RoutineWait { None, NextFrame, Seconds, SecondsRealtime, FixedUpdate, Until, While };

/// One started routine, as the scheduler keeps it.
struct RoutineState {
  Routine root;
  std::coroutine_handle<> current;  // innermost frame to resume
  Behaviour* owner = nullptr;
  RoutineWait wait = RoutineWait::None;
  double dueTime = 0;
  std::int64_t waitSetOnFrame = 0;
  std::function<bool()> predicate;
  bool running = false;
  bool completed = false;  // the body ran to its end
  bool finished = false;   // completed, failed or stopped: never resumed again
};

/// A handle to a started routine, for StopCoroutine; weak, so it may outlive it.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
  /// True while the routine has neither finished nor been stopped.
  bool IsRunning() const;

 private:
  friend class RoutineScheduler;
  std::weak_ptr<RoutineState> _state;
};

namespace detail {
struct RoutineWaitAwaiter {
  RoutineWait wait;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const;
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame's coroutine phase.
inline detail::RoutineWaitAwaiter NextFrame() { return {RoutineWait::NextFrame, 0, {}}; }
/// Resumes once `seconds` of scaled game time have passed (never while timeScale is 0 or a pause request lives).
inline detail::RoutineWaitAwaiter WaitForSeconds(float seconds) { return {RoutineWait::Seconds, seconds, {}}; }
/// Resumes once `seconds` of real time have passed, whatever the time scale.
inline detail::RoutineWaitAwaiter WaitForSecondsRealtime(float seconds) {
  return {RoutineWait::SecondsRealtime, seconds, {}};
}
/// Resumes after FixedUpdate of the next fixed step, before the physics step.
inline detail::RoutineWaitAwaiter WaitForFixedUpdate() { return {RoutineWait::FixedUpdate, 0, {}}; }
/// Resumes in the first frame (from the next on) where `predicate` is true.
inline detail::RoutineWaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {RoutineWait::Until, 0, std::move(predicate)};
}
/// Resumes in the first frame (from the next on) where `predicate` is false.
inline detail::RoutineWaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return {RoutineWait::While, 0, std::move(predicate)};
}

}  // namespace engine
