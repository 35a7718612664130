/*
 * Clamps the volume's weight as it is stored, so 1.5 becomes 1.
 */
#include "engine/media/Volume.h"

#include "engine/math/Mathf.h"

namespace engine {

void Volume::SetWeight(float value) { _weight = Mathf::Clamp01(value); }

}  // namespace engine
