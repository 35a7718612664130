#pragma once

#include "economy/EquipmentType.h"
#include "economy/StatIncrementType.h"

#include <string>
#include <vector>

namespace game {

/// The designer settings of one leveled equipment stat: its starting level and how its
/// value follows from the level (the fixed table first, then the growth rule).
struct EquipmentStat {
  /// Level of a new save.
  int _level = 1;
  EquipmentType _type = EquipmentType::AirTank;
  /// Display name; its translation key is also the base of the description key.
  std::string _name;
  /// Free designer note; the shown text is the translated "<name key>_description".
  std::string _description;
  /// Sprite name.
  std::string _sprite;
  StatIncrementType _incrementType = StatIncrementType::Linear;
  /// Value at level 1 and base of the rule.
  float _defaultValue = 10;
  /// Parameter of the rule.
  float _increment = 1;
  /// Fixed values indexed by level (index 0 is level 0); the rule applies from the table's length on.
  std::vector<float> _values;
};

}  // namespace game
