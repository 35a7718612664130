#pragma once

#include "app/AppSettings.h"

#include <optional>

namespace app {

/// Reads the command line into `settings`. Returns the exit code when the program should
/// stop now (after --help, or CLI11's message for a bad or unknown flag).
std::optional<int> ParseCommandLine(int argc, const char* const* argv, AppSettings& settings);

}  // namespace app
