#pragma once

#include "rewards/HatInfo.h"

#include <vector>

namespace game {

/// The hats catalogue, in list order; a hat's id is its position. Entry 0 stands for
/// wearing no hat.
class SkinsData {
 public:
  /// The entry with `id`; entry 0 for an id outside the catalogue (negative ones too).
  /// The catalogue must not be empty.
  const HatInfo& operator[](int id) const;
  int Count() const { return static_cast<int>(_hats.size()); }
  /// Numbers every entry by its position.
  void SetUp();

  std::vector<HatInfo>::const_iterator begin() const { return _hats.begin(); }
  std::vector<HatInfo>::const_iterator end() const { return _hats.end(); }

  std::vector<HatInfo> _hats;
};

}  // namespace game
