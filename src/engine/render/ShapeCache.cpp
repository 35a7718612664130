/*
 * Looks a shape up by a key made of everything that changes its pixels, and rasterises and uploads
 * it on a miss. The TextureCache owns the result.
 */
#include "engine/render/ShapeCache.h"

#include "engine/render/ShapeImages.h"

#include <cmath>
#include <cstdint>

namespace engine {
const CachedTexture* ShapeCache::Shape(SpriteShape shape, int width, int height, SDL_Color color,
                                       float cornerPixels) {
  if (width <= 0 || height <= 0) return nullptr;
  // Radii in sixteenths of a pixel: finer steps would not change a pixel.
  const auto radius = shape == SpriteShape::RoundedRect
                          ? static_cast<std::int32_t>(std::lround(CornerRadiusFor(width, height, cornerPixels) * 16.0f))
                          : 0;
  // The key's buffer is a member and is reused between calls. Alpha is left out, so shapes that
  // differ only in opacity share one texture.
  _key.assign(1, 's');
  TextureCache::AppendKey(_key, static_cast<std::uint8_t>(shape));
  TextureCache::AppendKey(_key, width);
  TextureCache::AppendKey(_key, height);
  TextureCache::AppendKey(_key, radius);
  TextureCache::AppendKey(_key, color.r);
  TextureCache::AppendKey(_key, color.g);
  TextureCache::AppendKey(_key, color.b);
  const CachedTexture* found = nullptr;
  if (_textures.Find(_key, found)) return found;
  TexturePtr texture;
  // The radius is taken back from the key's sixteenths so that image and key agree: 3.3 pixels
  // become 53 and are drawn as 3.3125.
  if (SurfacePtr image = RasteriseShape(shape, width, height, static_cast<float>(radius) / 16.0f, color)) {
    texture.reset(SDL_CreateTextureFromSurface(_renderer, image.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  return _textures.Keep(_key, std::move(texture), width, height);
}

}  // namespace engine
