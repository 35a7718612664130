/*
 * Keeps the rig's weight within 0..1 whenever it is set.
 */
#include "engine/media/Rig.h"

#include "engine/math/Mathf.h"

namespace engine {

void Rig::SetWeight(float value) { _weight = Mathf::Clamp01(value); }

}  // namespace engine
