/*
 * The signal handler sets a process-wide flag that Requested polls, and nothing clears it.
 */
#include "app/QuitSignals.h"

#include <csignal>

namespace app {
namespace {

// A type that a signal handler may write while normal code reads it.
volatile std::sig_atomic_t gRequested = 0;

extern "C" void OnQuitSignal(int /*signal*/) { gRequested = 1; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignals::Requested() { return gRequested != 0; }

}  // namespace app
