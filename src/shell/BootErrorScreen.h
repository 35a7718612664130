#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

/// What the player sees when the game cannot start or a scene cannot be opened: the
/// problem in plain words and a Quit button. Shown over everything in the active scene;
/// nothing else opens.
class BootErrorScreen : public engine::Behaviour {
 public:
  /// Builds the screen in the active scene showing `problem` under the translated title `titleKey`.
  static BootErrorScreen& Show(const std::string& problem, const std::string& titleKey = "boot_error_title");
  /// The screen shown in the active scene, or null.
  static BootErrorScreen* Current();

  std::string _problem;
};

}  // namespace game
