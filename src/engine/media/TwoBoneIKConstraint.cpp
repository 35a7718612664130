/*
 * Clamps the weight as it is stored, so 1.5 becomes 1.
 */
#include "engine/media/TwoBoneIKConstraint.h"

#include "engine/math/Mathf.h"

namespace engine {

void TwoBoneIKConstraint::SetWeight(float value) { _weight = Mathf::Clamp01(value); }

}  // namespace engine
