#pragma once

#include "bar/Ingredient.h"
#include "quests/Quest.h"

namespace game {

/// Bring a number of one ingredient home from the dive, whatever its stars.
class BringIngredientQuest : public Quest {
 public:
  std::string_view KindName() const override { return "BringIngredientQuest"; }

  /// The wanted ingredient; a catalogue entry, not owned.
  const Ingredient* IngredientToBring() const { return _ingredientToBring; }

  const Ingredient* _ingredientToBring = nullptr;
};

}  // namespace game
