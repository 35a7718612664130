/*
 * Clamps both vignette settings as they are stored, so 1.2 becomes 1.
 */
#include "engine/media/Vignette.h"

#include "engine/math/Mathf.h"

namespace engine {

void Vignette::SetIntensity(float value) { _intensity = Mathf::Clamp01(value); }

void Vignette::SetSmoothness(float value) { _smoothness = Mathf::Clamp01(value); }

}  // namespace engine
