/*
 * Builds the record key from the id: 12 gives "dish_12".
 */
#include "bar/Dish.h"

namespace game {

std::string Dish::SaveKey() const { return "dish_" + std::to_string(_id); }

}  // namespace game
