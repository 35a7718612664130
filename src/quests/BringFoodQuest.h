#pragma once

#include "bar/Dish.h"
#include "engine/core/Event.h"
#include "quests/Quest.h"

namespace game {

/// Serve a number of one dish at the bar.
class BringFoodQuest : public Quest {
 public:
  /// A dish served to a bar guest, and whether the guest is a quest customer. Fed from
  /// the bar's served event by the scene connections.
  inline static engine::StaticEvent<const Dish&, bool> OnDishServed;

  std::string_view KindName() const override { return "BringFoodQuest"; }
  std::string Description() const override { return GetTranslation("bring_food_quest"); }
  std::string Image() const override;
  std::string ConditionDescription() const override { return ProgressText(Progress()); }
  std::string NotificationSmallImageID() const override { return "search"; }
  std::string NotificationBigImageID() const override;
  QuestCompletedCondition Condition() const override { return QuestCompletedCondition::MoreOrEqual; }
  /// Also fills in "[dish]" with the dish's translated name.
  std::string GetTranslation(const std::string& key) const override;

  /// The wanted dish; a catalogue entry, not owned.
  const Dish* DishToBring() const { return _dishToBring; }

  /// Count only dishes served to quest customers.
  bool _onlyQuestCustomers = false;
  const Dish* _dishToBring = nullptr;

 protected:
  void OnQuestFinished() override;
  void OnQuestEnable() override;
  void OnQuestDisable() override { _feed.Reset(); }

 private:
  void OnServed(const Dish& dish, bool questCustomer);
};

}  // namespace game
