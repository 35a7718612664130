/*
 * Reads the player's equipment anew on each call, keeping no copy, and gives a fixed number when
 * the stat is absent.
 */
#include "dive/DiveStats.h"

#include "economy/PlayerEquipment.h"

namespace game {

namespace {

float ValueOr(EquipmentType type, float fallback) {
  return PlayerEquipment::HasStat(type) ? PlayerEquipment::GetFullValue(type) : fallback;
}

}  // namespace

float TankCapacity() { return ValueOr(EquipmentType::AirTank, 30.0f); }

float RatedDepth() { return ValueOr(EquipmentType::DivingSuit, 20.0f); }

float BagCapacity() { return ValueOr(EquipmentType::Inventory, 8.0f); }

float HarpoonDamage() { return ValueOr(EquipmentType::Harpoon, 10.0f); }

float KnifeDamage() { return ValueOr(EquipmentType::Knife, 10.0f); }

bool KnifeOwned() {
  // HasStat goes first so that GetStat is not asked for an absent stat; without one, no knife is
  // owned.
  return PlayerEquipment::HasStat(EquipmentType::Knife) && PlayerEquipment::GetStat(EquipmentType::Knife).Level() > 0;
}

}  // namespace game
