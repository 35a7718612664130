#pragma once

#include "engine/data/DataNode.h"
#include "engine/data/DataTables.h"
#include "rewards/SkinsData.h"

namespace game {

/// The hats of data/hats.json ({ "hats": [...] }), numbered by list position; each
/// entry's "id" must repeat its position so that the ids quoted elsewhere stay honest.
/// Entry 0 is "no hat": unlock type None and no sprite; every other hat has a sprite.
/// "offset" and "scale" are [x, y, z]; "rotation" is Euler angles [x, y, z] in degrees.
SkinsData LoadSkinsData(const engine::DataNode& root, const engine::DataTables& tables);

}  // namespace game
