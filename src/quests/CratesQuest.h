#pragma once

#include "quests/Quest.h"

#include <string>

namespace game {

/// Open a number of underwater crates.
class CratesQuest : public Quest {
 public:
  std::string_view KindName() const override { return "CratesQuest"; }

  /// Sprite name.
  std::string _image;
};

}  // namespace game
