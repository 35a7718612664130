/*
 * Reads a renderer's current output back into a surface of the same size and writes it as a PNG.
 * Each step that fails logs its reason and returns false, and the handle frees the surface on
 * every path.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/SdlHandles.h"

#include <SDL_image.h>

namespace engine {

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    Log::Error("Screenshot: no output size: {}", SDL_GetError());
    return false;
  }
  // The surface has the format asked of SDL_RenderReadPixels below, so the pixels can be copied
  // straight in, row by row at the surface's own pitch.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    Log::Error("Screenshot: no surface: {}", SDL_GetError());
    return false;
  }
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    Log::Error("Screenshot: cannot read the frame: {}", SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Log::Error("Screenshot: cannot write {}: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
