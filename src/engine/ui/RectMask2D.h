#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastVersion.h"

namespace engine {

/// Clips the drawing and the hit testing of everything below its object to its
/// rectangle (a scroll view's viewport). Nested masks intersect.
class RectMask2D : public Behaviour {
 public:
  void OnEnable() override { RaycastVersion::Bump(); }
  void OnDisable() override { RaycastVersion::Bump(); }
};

}  // namespace engine
