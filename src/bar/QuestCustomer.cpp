/*
 * Chooses the guest's order by walking the quest list in order.
 */
#include "bar/QuestCustomer.h"

#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "quests/BringFoodQuest.h"

namespace game {

const Dish* QuestCustomer::GetNewDish() const {
  for (const Quest* quest : _questsToCome) {
    if (const auto* food = dynamic_cast<const BringFoodQuest*>(quest)) {
      if (food->DishToBring()) return food->DishToBring();
      // Only the first food quest counts: if it names no dish, later ones are not tried.
      break;
    }
  }
  engine::Log::Error("THERE IS NO BringFoodQuest IN LIST");
  return nullptr;
}

}  // namespace game
