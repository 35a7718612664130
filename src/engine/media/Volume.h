#pragma once

#include "engine/core/Behaviour.h"
#include "engine/media/Vignette.h"

namespace engine {

/// A post-processing volume over the whole picture. The renderer applies the effects of
/// every enabled volume of the active objects, scaled by its weight.
class Volume : public Behaviour {
 public:
  /// The volume's vignette, alive as long as the volume.
  Vignette& vignette() { return _vignette; }
  const Vignette& vignette() const { return _vignette; }

  /// How much of the volume's effects apply, 0..1.
  float weight() const { return _weight; }
  /// Clamped to 0..1.
  void SetWeight(float value);

 private:
  Vignette _vignette;
  float _weight = 1.0f;
};

}  // namespace engine
