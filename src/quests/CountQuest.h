#pragma once

#include "quests/Quest.h"

#include <string>

namespace game {

/// A quest that counts one kind of event (crates, dives, submarine rides): +1 per event,
/// a translated text, its own picture, and a chest when its list pays with chests.
class CountQuest : public Quest {
 public:
  std::string Description() const override { return GetTranslation(std::string(TextKey())); }
  std::string Image() const override { return _image; }
  std::string ConditionDescription() const override { return Description(); }
  std::string NotificationSmallImageID() const override { return "search"; }
  std::string NotificationBigImageID() const override { return "search"; }
  QuestCompletedCondition Condition() const override { return QuestCompletedCondition::MoreOrEqual; }

  /// Sprite name.
  std::string _image;

 protected:
  /// Translation key of the description.
  virtual std::string_view TextKey() const = 0;
  void OnQuestFinished() override;
  void OnQuestDisable() override { _feed.Reset(); }
  /// One more event counted.
  void Count() { UpdateQuestData(Progress() + 1); }
};

}  // namespace game
