#pragma once

#include "scenes/Catalogues.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

/// What the scene builders share for one run of the game: the designer catalogues and,
/// when the boot cannot go on, the problem the loading scene shows instead of loading.
struct GameSetup {
  /// Null when the designer data could not be loaded (`bootProblem` says why).
  Catalogues* catalogues = nullptr;
  std::optional<std::string> bootProblem;
  /// The save folder (the quest reminders keep their schedule there).
  std::filesystem::path saveDirectory;
};

}  // namespace game
