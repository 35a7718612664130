/*
 * Builds the key of the stock record from the id alone, so id 12 gives "ingredient_12" and a
 * changed name keeps its record.
 */
#include "bar/Ingredient.h"

namespace game {

std::string Ingredient::SaveKey() const { return "ingredient_" + std::to_string(_id); }

}  // namespace game
