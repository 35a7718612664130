#pragma once

namespace app {

/// SIGINT and SIGTERM end the game like closing its window: the handler only records
/// the request, and the main loop ends after the current frame and writes the saves.
class QuitSignals {
 public:
  /// Installs the handlers (once per process).
  static void Install();
  /// True once either signal arrived.
  static bool Requested();
};

}  // namespace app
