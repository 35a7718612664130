#pragma once

#include <filesystem>

namespace app {

/// The designer data folder: the first folder named `data` holding sprites.json found
/// next to `executable`, then in each folder above it, then `compiledIn` (the source
/// tree's). Empty when none has it.
std::filesystem::path FindDataDirectory(const std::filesystem::path& executable,
                                        const std::filesystem::path& compiledIn);

}  // namespace app
