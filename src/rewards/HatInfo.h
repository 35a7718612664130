#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "rewards/HatUnlockType.h"

#include <string>

namespace game {

/// One entry of the hats catalogue. Designer data, read-only once loaded.
struct HatInfo {
  /// Designer name.
  std::string _name;
  /// Catalogue index, assigned by SkinsData::SetUp.
  int ID = 0;
  /// Fragment of the key "hat_<fragment>_how_get" that tells how to obtain the hat.
  std::string _description;
  HatUnlockType _unlockType = HatUnlockType::None;
  /// Sprite worn on the head; empty for entry 0 (no hat).
  std::string _prefab;
  /// Local placement on the character's head anchor.
  engine::Vector3 _offset;
  engine::Quaternion _rotation;
  engine::Vector3 _scale{1, 1, 1};
};

}  // namespace game
