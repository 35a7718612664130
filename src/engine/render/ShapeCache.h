#pragma once

#include "engine/media/SpriteDefinition.h"
#include "engine/render/TextureCache.h"

#include <string>

namespace engine {

/// The plain shapes (discs, rings, rounded rectangles) as anti-aliased textures of one
/// SDL renderer, one per shape, exact pixel size, corner radius and colour, kept in
/// `textures`: a copy of one is far cheaper for SDL than the triangles of its outline.
class ShapeCache {
 public:
  /// `renderer` and `textures` must outlive the cache.
  ShapeCache(SDL_Renderer* renderer, TextureCache& textures) : _renderer(renderer), _textures(textures) {}

  /// `shape` over exactly `width` x `height` pixels in `color` (alpha not baked in);
  /// `cornerPixels` (< 0: the default fraction) rounds a rounded rectangle's corners.
  /// nullptr when SDL cannot make the texture.
  const CachedTexture* Shape(SpriteShape shape, int width, int height, SDL_Color color, float cornerPixels = -1.0f);

 private:
  SDL_Renderer* _renderer;
  TextureCache& _textures;
  std::string _key;
};

}  // namespace engine
