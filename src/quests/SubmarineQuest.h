#pragma once

#include "quests/Quest.h"

#include <string>

namespace game {

/// Ride the sunken submarines a number of times.
class SubmarineQuest : public Quest {
 public:
  std::string_view KindName() const override { return "SubmarineQuest"; }

  /// Sprite name.
  std::string _image;
};

}  // namespace game
