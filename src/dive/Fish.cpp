/*
 * Builds the stock key from the fish's id: id 7 gives "fish_7".
 */
#include "dive/Fish.h"

namespace game {

std::string Fish::SaveKey() const { return "fish_" + std::to_string(_id); }

}  // namespace game
