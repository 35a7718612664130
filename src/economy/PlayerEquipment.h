#pragma once

#include "economy/EquipmentStat.h"
#include "economy/EquipmentType.h"
#include "economy/EquipmentTypeName.h"
#include "economy/GlobalStats.h"

#include <memory>

namespace game {

/// The game's stat table: the five pieces of equipment.
class PlayerEquipment : public GlobalStats<EquipmentType> {
 public:
  /// A scene stat built from the catalogue's designer settings.
  static std::shared_ptr<Stat> MakeStat(const EquipmentStat& settings) {
    auto stat = std::make_shared<Stat>();
    stat->_level = settings._level;
    stat->_type = settings._type;
    stat->_name = settings._name;
    stat->_description = settings._description;
    stat->_sprite = settings._sprite;
    stat->_incrementType = settings._incrementType;
    stat->_defaultValue = settings._defaultValue;
    stat->_increment = settings._increment;
    stat->_values = settings._values;
    return stat;
  }
};

}  // namespace game
