#pragma once

#include "bar/Ingredient.h"
#include "engine/core/Event.h"
#include "quests/Quest.h"

#include <cstdint>

namespace game {

/// Bring a number of one ingredient home from the dive, whatever its stars.
class BringIngredientQuest : public Quest {
 public:
  /// An entry put into the dive bag, with its stars. Fed from the bag's event by the
  /// scene connections.
  inline static engine::StaticEvent<const Ingredient&, std::int32_t> OnFishAdded;

  std::string_view KindName() const override { return "BringIngredientQuest"; }
  std::string Description() const override { return GetTranslation("bring_ingredient_quest"); }
  std::string Image() const override;
  std::string ConditionDescription() const override { return ProgressText(Progress()); }
  std::string NotificationSmallImageID() const override { return "search"; }
  std::string NotificationBigImageID() const override;
  QuestCompletedCondition Condition() const override { return QuestCompletedCondition::MoreOrEqual; }
  /// Also fills in "[ingredient]" with the ingredient's translated name.
  std::string GetTranslation(const std::string& key) const override;

  /// The wanted ingredient; a catalogue entry, not owned.
  const Ingredient* IngredientToBring() const { return _ingredientToBring; }

  const Ingredient* _ingredientToBring = nullptr;

 protected:
  void OnQuestFinished() override;
  void OnQuestEnable() override;
  void OnQuestDisable() override { _feed.Reset(); }
};

}  // namespace game
