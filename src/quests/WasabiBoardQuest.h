#pragma once

#include "quests/Quest.h"

#include <string>

namespace game {

/// Find the wasabi board in a crate (progress 1), then rub wasabi on it (progress 2).
class WasabiBoardQuest : public Quest {
 public:
  std::string_view KindName() const override { return "WasabiBoardQuest"; }

  /// Sprite name of the board pickup.
  const std::string& BoardImage() const { return _boardImage; }

  /// Sprite names: the stage pictures and the board.
  std::string _chestSprite;
  std::string _wasabiSprite;
  std::string _boardImage;
};

}  // namespace game
