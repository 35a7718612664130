#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cstdio>

// Until the window arrives, the game runs headless for a few seconds.
int main() {
  engine::Runtime runtime;
  constexpr double kSeconds = 3.0;
  std::puts("Reef Bar: no window yet; running the engine headless for 3 seconds.");
  runtime.StepSeconds(kSeconds, 1.0 / 60.0);
  engine::Log::Info("Ran {} frames headless.", 180);
  return 0;
}
