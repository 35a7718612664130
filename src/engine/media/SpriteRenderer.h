#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/media/Bounds.h"

#include <string>

namespace engine {

/// Draws one sprite of the sprite table (an emoji or a plain shape) as a flat quad in
/// its transform's x-y plane, centred on the transform. The renderer draws renderers
/// far from the camera first, then by sortingOrder.
class SpriteRenderer : public Behaviour {
 public:
  /// A name of SpriteTable::Current(); empty draws nothing.
  std::string sprite;
  /// Multiplies the sprite's own colours (alpha fades it).
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;
  /// Higher orders draw over lower ones at the same distance.
  int sortingOrder = 0;
  /// Size in world units before the transform's scale.
  Vector2 size{1.0f, 1.0f};

  /// The world box around the quad, after the transform's rotation and scale.
  Bounds bounds() const;
  /// True when the renderer is enabled on an active object, names a sprite, and its
  /// bounds meet the main camera's view now. False without a main camera.
  bool isVisible() const;
};

}  // namespace engine
