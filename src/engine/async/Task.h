#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

struct TaskChain;

namespace detail {

/// What every Task promise shares, whatever its result type.
struct TaskPromiseBase {
  TaskChain* chain = nullptr;
  std::coroutine_handle<> continuation;
  std::exception_ptr error;

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
      return self.promise().OnFinished();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception();
  std::coroutine_handle<> OnFinished() noexcept;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
  T TakeResult() {
    if (error) std::rethrow_exception(error);
    return std::move(*value);
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  void return_void() {}
  void TakeResult() {
    if (error) std::rethrow_exception(error);
  }
};

}  // namespace detail

/// A real-time asynchronous operation (C++20 coroutine). Lazily started: it runs when
/// awaited by another Task or handed to RunAsync. Awaits Delay(ms), NextFrameAsync()
/// and other Tasks; always resumes on the main thread at the start of a frame. An
/// exception ends the task, is logged once, and reaches whoever awaits it.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskPromise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Destroy(); }

  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& child = _handle.promise();
    child.chain = parent.promise().chain;
    child.continuation = parent;
    SetCurrent(child.chain, _handle);
    return _handle;
  }
  T await_resume() { return _handle.promise().TakeResult(); }

  Handle handle() const { return _handle; }
  /// Gives up ownership of the frame (the task runner takes it).
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Task(Handle handle) : _handle(handle) {}
  static void SetCurrent(TaskChain* chain, std::coroutine_handle<> handle);
  void Destroy() {
    if (_handle) std::exchange(_handle, {}).destroy();
  }
  Handle _handle;
};

/// The state of a top-level task started by RunAsync, shared with its handle.
struct TaskChain {
  std::coroutine_handle<> root;
  std::coroutine_handle<> current;
  std::shared_ptr<detail::Lifeline> ownerLife;  // empty for a task without owner
  double dueTime = -1;       // resume once realtimeSinceStartup reaches it
  bool waitingFrame = false;  // resume at the start of the next frame
  std::int64_t waitSetOnFrame = 0;
  bool running = false;
  bool completed = false;
  bool cancelled = false;
  std::exception_ptr error;
  std::exception_ptr logged;
  ~TaskChain() {
    if (root) root.destroy();
  }
};

template <class T>
void Task<T>::SetCurrent(TaskChain* chain, std::coroutine_handle<> handle) {
  if (chain) chain->current = handle;
}

/// A handle to a running top-level task.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<TaskChain> chain) : _chain(std::move(chain)) {}
  bool IsCompleted() const { return _chain && _chain->completed; }
  bool IsFaulted() const { return _chain && _chain->error != nullptr; }
  bool IsCancelled() const { return _chain && _chain->cancelled; }
  std::exception_ptr Exception() const { return _chain ? _chain->error : nullptr; }

 private:
  std::shared_ptr<TaskChain> _chain;
};

namespace detail {
struct DelayAwaiter {
  double seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> self) const {
    Suspend(self.promise().chain, self, seconds);
  }
  void await_resume() const noexcept {}
  static void Suspend(TaskChain* chain, std::coroutine_handle<> self, double seconds);
};
}  // namespace detail

/// Resumes the task once `milliseconds` of real time have passed (at a frame start).
inline detail::DelayAwaiter Delay(int milliseconds) { return {milliseconds / 1000.0}; }
/// Resumes the task at the start of the next frame.
inline detail::DelayAwaiter NextFrameAsync() { return {-1.0}; }

/// Starts `task` now, running it up to its first wait. It keeps running while its
/// owner is inactive and is cancelled (never resumed) once the owner is destroyed;
/// with no owner it lives as long as the Runtime.
TaskHandle RunAsync(const Object* owner, Task<void> task);

}  // namespace engine
