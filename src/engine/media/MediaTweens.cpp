/*
 * Builds the tween on the camera's getter and setter, so values written through SetFieldOfView are
 * clamped.
 */
#include "engine/media/MediaTweens.h"

#include "engine/media/Camera.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween MediaTweens::FieldOfView(Camera& camera, float degrees, float duration) {
  return Tweens::ToMember(camera, &Camera::fieldOfView, &Camera::SetFieldOfView, degrees, duration);
}

}  // namespace engine
