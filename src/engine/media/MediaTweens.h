#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Camera;

/// Tween shortcuts for media components; each names the component as its target.
class MediaTweens {
 public:
  /// The camera's vertical field of view, in degrees, over `duration` seconds.
  static Tween FieldOfView(Camera& camera, float degrees, float duration);
};

}  // namespace engine
