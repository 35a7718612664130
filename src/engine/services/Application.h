#pragma once

namespace engine {

/// The running program as game code sees it: a screen's Quit button asks the app to
/// end after the current frame. Process-wide: a new Runtime starts without a request.
class Application {
 public:
  static void Quit();
  static bool QuitRequested();
};

}  // namespace engine
