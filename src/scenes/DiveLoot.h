#pragma once

#include "dive/LootSpawner.h"

namespace game {

/// The dive's pickup spawner with its template: the ingredient's picture on a soft glow,
/// its stars beneath, and a trigger the diver swims into.
LootSpawner& BuildDiveLoot();

}  // namespace game
