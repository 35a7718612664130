#pragma once

#include "engine/core/Subscription.h"
#include "engine/render/FrameContents.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/PixelSize.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/VignetteImage.h"
#include "engine/render/WorldRenderer.h"

#include <vector>

namespace engine {

/// Draws a frame of the current Runtime's scenes on one SDL renderer: the world through
/// the main camera (at the quality settings' render scale, then stretched to fit), the
/// post-processing vignette, then the UI. Screen should hold the target's size; when it
/// does not, Screen pixels are stretched onto the target.
class Renderer {
 public:
  /// `target` (a window's renderer or an OffscreenTarget's) must outlive this renderer;
  /// its cached images may take `textureBudgetBytes` between frames.
  explicit Renderer(SDL_Renderer* target, FontFiles fonts = {},
                    std::size_t textureBudgetBytes = TextureCache::kDefaultBudgetBytes);
  /// Debug builds log how the texture cache was used.
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws the frame; the caller presents or reads it.
  void DrawFrame();
  /// Builds the images a scene needs before any frame shows it: those of its first frame
  /// (drawn once and never shown: the next frame clears it) and the ones asked for
  /// through SpriteWarmup. Runs by itself whenever a scene has loaded.
  void Prewarm();
  GlyphCache& glyphs() { return _glyphs; }
  const TextureCache& textures() const { return _textures; }

 private:
  void DrawWorld(PixelSize output);
  void DrawVignettes(PixelSize output);

  SDL_Renderer* _target;
  TextureCache _textures;
  GlyphCache _glyphs;
  ShapeCache _shapes;
  TextRenderer _texts;
  FrameContents _contents;
  WorldRenderer _world;
  UiRenderer _ui;
  TexturePtr _scaledWorld;
  PixelSize _scaledSize;
  std::vector<VignetteImage> _vignettes;
  Subscription _sceneLoaded;
};

}  // namespace engine
