/*
 * Holds a process-wide quit flag: Quit sets it and ends nothing itself, repeated requests log
 * once, and the reset clears it.
 */
#include "engine/services/Application.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

namespace engine {
namespace {

bool sQuitRequested = false;
const ProcessWideReset sReset{[] { sQuitRequested = false; }};

}  // namespace

void Application::Quit() {
  if (!sQuitRequested) Log::Info("Quit requested.");
  sQuitRequested = true;
}

bool Application::QuitRequested() { return sQuitRequested; }

}  // namespace engine
