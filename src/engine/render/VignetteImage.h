#pragma once

#include "engine/render/PixelSize.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The post-processing vignette as one image the size of the target: transparent inside
/// the radius left open by `intensity` (0 open, 1 closed), then fading to `color` over
/// `smoothness` of the half-diagonal, on an ellipse fitted to the picture so the corners
/// sit at 1 whatever the aspect. The image is repainted only when its look changes, and
/// only its parts outside the clear middle are painted and copied.
class VignetteImage {
 public:
  /// `renderer` must outlive the image.
  explicit VignetteImage(SDL_Renderer* renderer) : _renderer(renderer) {}

  /// Draws the vignette over a target of `size` pixels; nothing when `intensity` <= 0.
  void Draw(PixelSize size, float intensity, float smoothness, SDL_Color color);

 private:
  struct Look {
    float intensity = -1.0f;
    float smoothness = -1.0f;
    SDL_Color color{0, 0, 0, 0};
  };
  bool Prepare(PixelSize size);
  void Paint(const Look& look, const SDL_Rect& clear);

  SDL_Renderer* _renderer;
  PixelSize _size;
  /// Each pixel's distance from the centre in 1/kRadiusSteps of the half-diagonal.
  std::vector<std::uint16_t> _radii;
  TexturePtr _texture;
  Look _painted;
};

}  // namespace engine
