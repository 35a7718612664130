#pragma once

#include "engine/render/GeometryBatch.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/TargetMapping.h"

#include <vector>

namespace engine {

class Camera;
class Component;
class FrameContents;
class TextRenderer;

/// Draws the world as the main camera sees it: sprites, line renderers, particles and
/// world-space texts, ordered by sorting order and then farthest first.
class WorldRenderer {
 public:
  /// The caches of `images` and `texts` must outlive this renderer.
  WorldRenderer(SpriteImages images, TextRenderer& texts) : _images(images), _texts(texts) {}

  /// Draws `contents` on `target` (already cleared) through `camera`, Screen pixels
  /// mapped by `mapping`.
  void Draw(SDL_Renderer* target, const Camera& camera, const FrameContents& contents, const TargetMapping& mapping);

 private:
  struct Item {
    enum class Kind { Sprite, Line, Particles, Text };
    Kind kind = Kind::Sprite;
    int order = 0;
    /// Distance in front of the camera.
    float depth = 0.0f;
    Component* component = nullptr;
  };
  void Collect(const Camera& camera, const FrameContents& contents);

  SpriteImages _images;
  TextRenderer& _texts;
  std::vector<Item> _items;
};

}  // namespace engine
