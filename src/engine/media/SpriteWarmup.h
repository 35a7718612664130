#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

/// One image a scene asks for before it is first drawn.
struct SpriteWarmupRequest {
  std::string sprite;
  /// The drawn size in Screen pixels (a UI size is canvas units times the canvas's scale factor).
  Vector2 screenPixels;
  bool flipX = false;
};

/// The sprites a scene will draw later than its first frame (cells shown by scrolling,
/// things spawned or opened later), listed while the scene builds, so that the renderer
/// makes their images while the scene loads instead of in the frame that first shows
/// them. The renderer takes the list when the scene has loaded; each new Runtime starts
/// with an empty one.
class SpriteWarmup {
 public:
  /// Asks for `sprite` drawn `screenPixels` wide and high, mirrored when `flipX`.
  static void Request(std::string sprite, Vector2 screenPixels, bool flipX = false);
  /// The requests made since the last call, oldest first; the list is then empty.
  static std::vector<SpriteWarmupRequest> Take();
};

}  // namespace engine
