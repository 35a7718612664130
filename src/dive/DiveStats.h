#pragma once

namespace game {

// The equipment values the dive reads, with buffs. Without a stat table (a bare test
// scene) they fall back to the catalogue's level-1 values.

/// The tank's size in oxygen units (the AirTank stat).
float TankCapacity();
/// The depth the suit is rated for, in world units (the DivingSuit stat).
float RatedDepth();
/// The bag's weight limit in kilograms (the Inventory stat).
float BagCapacity();
/// Damage of a harpoon hit that does not land the fish (the Harpoon stat).
float HarpoonDamage();
/// Damage of a knife blow before truncation (the Knife stat).
float KnifeDamage();
/// Whether the player owns a knife (Knife level above 0).
bool KnifeOwned();

}  // namespace game
