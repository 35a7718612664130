#pragma once

#include "quests/Quest.h"

#include <string>

namespace game {

/// Make a number of dives.
class DivesQuest : public Quest {
 public:
  std::string_view KindName() const override { return "DivesQuest"; }

  /// Sprite name.
  std::string _image;
};

}  // namespace game
