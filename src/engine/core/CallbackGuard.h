#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// Runs one callback of game code so that a game bug never leaves the frame: an
/// exception it throws is logged once (which callback, the component's type, the
/// object's path) and the callback is abandoned. Nested guards log only at the
/// innermost one, since the exception stops there.
class CallbackGuard {
 public:
  /// Calls `call()`; returns false when it threw. `where` (a component or a game
  /// object, may be null) names who the callback belongs to in the log line.
  template <class F>
  static bool Run(const Object* where, std::string_view callback, F&& call) noexcept {
    try {
      call();
      return true;
    } catch (...) {
      Report(where, callback, std::current_exception());
      return false;
    }
  }

  /// "Type on 'Root/Child'" for a component, "'Root/Child'" for a game object.
  static std::string Describe(const Object* where);

 private:
  static void Report(const Object* where, std::string_view callback, std::exception_ptr error) noexcept;
};

}  // namespace engine
