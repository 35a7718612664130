/*
 * Looks hats up by position, letting entry 0 answer for unknown ids, and numbers them to match.
 */
#include "rewards/SkinsData.h"

namespace game {

const HatInfo& SkinsData::operator[](int id) const {
  return id >= 0 && id < Count() ? _hats[static_cast<std::size_t>(id)] : _hats.front();
}

void SkinsData::SetUp() {
  for (std::size_t i = 0; i < _hats.size(); ++i) _hats[i].ID = static_cast<int>(i);
}

}  // namespace game
