/*
 * Draws through SDL's software renderer into an ARGB surface in memory, from which pixels are read
 * back or saved as a PNG. The renderer draws into the surface without owning it, so the surface is
 * declared first and destroyed last. Both readers flush the renderer before they touch the
 * surface, because SDL may still hold queued draw commands.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
  if (!_surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
  _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
  if (!_renderer) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Color32 OffscreenTarget::PixelAt(int x, int yFromTop) const {
  if (x < 0 || yFromTop < 0 || x >= _surface->w || yFromTop >= _surface->h) return {};
  SDL_RenderFlush(_renderer.get());
  const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) + yFromTop * _surface->pitch;
  std::uint32_t pixel = 0;
  // The format has four bytes a pixel, and rows are found by pitch because they may be padded.
  std::memcpy(&pixel, row + x * 4, sizeof pixel);
  Color32 result;
  SDL_GetRGBA(pixel, _surface->format, &result.r, &result.g, &result.b, &result.a);
  return result;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
  SDL_RenderFlush(_renderer.get());
  if (IMG_SavePNG(_surface.get(), path.c_str()) != 0) {
    Log::Error("Screenshot: cannot write {}: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
