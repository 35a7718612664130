#pragma once

#include "engine/core/Event.h"
#include "quests/Quest.h"

#include <string>

namespace game {

/// Find the wasabi board in a crate (progress 1), then rub wasabi on it (progress 2).
class WasabiBoardQuest : public Quest {
 public:
  /// The wasabi minigame's tutorial completed. Fed from the minigame's event by the
  /// scene connections.
  inline static engine::StaticEvent<> OnTutorialCompleted;

  std::string_view KindName() const override { return "WasabiBoardQuest"; }
  /// The stage's picture; empty for a progress outside 0..2.
  std::string Image() const override;
  /// The stage's translated text; empty for a progress outside 0..2.
  std::string ConditionDescription() const override;
  std::string NotificationSmallImageID() const override { return "search"; }
  std::string NotificationBigImageID() const override { return "sushi_board"; }
  QuestCompletedCondition Condition() const override { return QuestCompletedCondition::MoreOrEqual; }
  /// Progress 1 (the board picked up) also unlocks the board for good and pays 3 gems.
  void UpdateQuestData(int amount) override;

  /// Sprite name of the board pickup.
  const std::string& BoardImage() const { return _boardImage; }

  /// Sprite names: the stage pictures and the board.
  std::string _chestSprite;
  std::string _wasabiSprite;
  std::string _boardImage;

 protected:
  void OnQuestFinished() override;
  void OnQuestEnable() override;
  void OnQuestDisable() override { _feed.Reset(); }
};

}  // namespace game
