#pragma once

#include "engine/render/GlyphCache.h"
#include "engine/render/PixelSize.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

/// Draws a frame of the current Runtime's scenes on one SDL renderer: the world through
/// the main camera (at the quality settings' render scale, then stretched to fit), the
/// post-processing vignette, then the UI. Screen should hold the target's size; when it
/// does not, Screen pixels are stretched onto the target.
class Renderer {
 public:
  /// `target` (a window's renderer or an OffscreenTarget's) must outlive this renderer.
  explicit Renderer(SDL_Renderer* target, FontFiles fonts = {});

  /// Draws the frame; the caller presents or reads it.
  void DrawFrame();
  GlyphCache& glyphs() { return _glyphs; }

 private:
  void DrawWorld(PixelSize output);
  void DrawVignettes(PixelSize output);

  SDL_Renderer* _target;
  GlyphCache _glyphs;
  TextRenderer _texts;
  WorldRenderer _world;
  UiRenderer _ui;
  TexturePtr _scaledWorld;
  PixelSize _scaledSize;
};

}  // namespace engine
