#pragma once

#include "engine/render/GeometryBatch.h"
#include "engine/render/KindsByType.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/TargetMapping.h"

namespace engine {

class TextRenderer;
struct UIDrawItem;

/// Draws the UI canvases over the world, bottom first, as the UI's draw list orders
/// them: images (simple, sliced, filled) and texts, clipped by their masks.
class UiRenderer {
 public:
  /// Corner radius in canvas units that sliced rounded rectangles keep at any size.
  static constexpr float kSlicedCornerUnits = 24.0f;

  /// The caches of `images` and `texts` must outlive this renderer.
  UiRenderer(SpriteImages images, TextRenderer& texts) : _images(images), _texts(texts) {}

  /// Draws every canvas on `target`, Screen pixels mapped by `mapping`.
  void Draw(SDL_Renderer* target, const TargetMapping& mapping);

 private:
  void DrawImage(GeometryBatch& batch, SDL_Renderer* target, const UIDrawItem& item, const TargetMapping& mapping);
  void SetClip(GeometryBatch& batch, SDL_Renderer* target, const SDL_Rect* clip);

  enum class Drawn { Image, Text, Nothing };

  SpriteImages _images;
  TextRenderer& _texts;
  KindsByType<Drawn> _kinds;
  bool _clipping = false;
  SDL_Rect _clip{};
};

}  // namespace engine
