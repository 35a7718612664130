#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/GradientAlphaKey.h"
#include "engine/math/GradientColorKey.h"

namespace engine {

/// How a Gradient fills the space between its keys.
enum class GradientMode {
  /// Linear between neighbouring keys, the end keys' values beyond them.
  Blend,
  /// The value of the first key whose time is >= t (the last key's beyond it).
  Fixed,
};

/// A colour ramp over 0..1 made of colour keys (rgb) and alpha keys, evaluated
/// separately. A new gradient is opaque white throughout.
class Gradient {
 public:
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  /// Replaces the keys; they need not be in order (they are sorted by time, keys at
  /// equal times keeping their given order). No colour keys reads as white, no alpha
  /// keys as opaque.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  /// The colour keys sorted by time.
  const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
  /// The alpha keys sorted by time.
  const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }

  /// The colour at `time` (nominally 0..1).
  Color Evaluate(float time) const;

  GradientMode mode = GradientMode::Blend;

 private:
  std::vector<GradientColorKey> _colorKeys;
  std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace engine
