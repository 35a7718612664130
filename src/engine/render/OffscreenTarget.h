#pragma once

#include "engine/math/Color32.h"
#include "engine/render/PixelSize.h"
#include "engine/render/SdlHandles.h"

#include <string>

namespace engine {

/// SDL's software renderer drawing into a memory surface: headless screenshots and the
/// render tests, no display needed.
class OffscreenTarget {
 public:
  /// Throws std::runtime_error with SDL's reason when the surface or renderer fails.
  OffscreenTarget(int width, int height);

  /// Owned by this target.
  SDL_Renderer* renderer() const { return _renderer.get(); }
  PixelSize size() const { return {_surface->w, _surface->h}; }
  /// The pixel at column `x` and row `yFromTop` of what has been drawn so far.
  Color32 PixelAt(int x, int yFromTop) const;
  /// Returns false (and logs why) when the file cannot be written.
  bool SavePng(const std::string& path) const;

 private:
  SurfacePtr _surface;
  RendererPtr _renderer;
};

}  // namespace engine
