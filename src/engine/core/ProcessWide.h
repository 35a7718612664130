#pragma once

#include <functional>

namespace engine {

/// The reset registry for process-wide state (static instances, static events,
/// caches). Every piece of such state registers a reset once; each new Runtime runs
/// all resets, so no test depends on another's leftovers.
class ProcessWide {
 public:
  /// Registers `reset`; safe to call from static initialisers.
  static void Register(std::function<void()> reset);
  /// Runs every registered reset in registration order (the Runtime calls it).
  static void ResetAll();
};

/// Registers a reset at static-initialisation time:
/// `static engine::ProcessWideReset reset{[] { Instance = nullptr; }};`
struct ProcessWideReset {
  explicit ProcessWideReset(std::function<void()> reset) { ProcessWide::Register(std::move(reset)); }
};

}  // namespace engine
