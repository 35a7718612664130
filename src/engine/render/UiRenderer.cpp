/*
 * Draws the UI list in order onto an SDL target. Draw sets each item's clip, finds out whether it
 * is an image or a text, and hands it to DrawImage or the text renderer. All of them share one
 * batch, and SetClip flushes it whenever the clip changes, so queued geometry is drawn under the
 * clip it was queued for. `_clip` and `_clipping` mirror the renderer's clip state, so clip
 * changes during a draw have to go through SetClip.
 */
#include "engine/render/UiRenderer.h"

#include "engine/core/Transform.h"
#include "engine/media/SpriteTable.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds outwards so that partly covered pixels are included: x 10.2 with width 5.1 spans 10 to
// 16. Negative sizes come out as 0.
SDL_Rect ToPixels(const SDL_FRect& rect) {
  const int x0 = static_cast<int>(std::floor(rect.x));
  const int y0 = static_cast<int>(std::floor(rect.y));
  const int x1 = static_cast<int>(std::ceil(rect.x + rect.w));
  const int y1 = static_cast<int>(std::ceil(rect.y + rect.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Emoji are square, and so are the round shapes; rectangles have no ratio of their own.
bool HasSquareAspect(const SpriteDefinition* definition) {
  return definition && (definition->kind == SpriteDefinition::Kind::Emoji || definition->shape == SpriteShape::Circle ||
                        definition->shape == SpriteShape::Ring);
}

// What an image without a sprite draws: a rectangle of its colour.
const SpriteDefinition& PlainRect() {
  static const SpriteDefinition plain = [] {
    SpriteDefinition definition;
    definition.kind = SpriteDefinition::Kind::Shape;
    return definition;
  }();
  return plain;
}

// Screen pixels per font unit: the canvas scale and the scale of the elements between
// the canvas and the text, so a text grows and shrinks with the panel it sits on as
// its rectangle does.
float TextScale(const Text& text, const Canvas* canvas) {
  if (!canvas) return 1.0f;
  const float canvasScale = std::abs(canvas->transform().lossyScale().y);
  // Avoids dividing by zero; Draw skips a text whose scale is 0.
  if (canvasScale <= 0.0f) return 0.0f;
  // Dividing by the canvas's own scale leaves only that of the elements below it: a factor of 2, a
  // canvas scale of 2 and a text scale of 3 give 2 * 3 / 2 = 3.
  return canvas->scaleFactor() * std::abs(text.transform().lossyScale().y) / canvasScale;
}

}  // namespace

void UiRenderer::SetClip(GeometryBatch& batch, SDL_Renderer* target, const SDL_Rect* clip) {
  const bool same = clip ? (_clipping && SDL_RectEquals(clip, &_clip)) : !_clipping;
  if (same) return;
  batch.Flush();
  SDL_RenderSetClipRect(target, clip);
  _clipping = clip != nullptr;
  // Left as it was when clipping is turned off, so `_clip` has a meaning only while `_clipping` is
  // true.
  if (clip) _clip = *clip;
}

void UiRenderer::DrawImage(GeometryBatch& batch, SDL_Renderer* target, const UIDrawItem& item,
                           const TargetMapping& mapping) {
  // The cast relies on Draw having identified the graphic as an Image.
  const auto& image = static_cast<const Image&>(*item.graphic);
  // An empty name and one the table does not know end up the same: a plain rectangle in the item's
  // colour.
  const SpriteDefinition* found = image.sprite.empty() ? nullptr : SpriteTable::Current().Find(image.sprite);
  Rect screen = item.screenRect;
  if (image.preserveAspect && HasSquareAspect(found)) screen = FitAspect(screen, 1.0f);
  const SDL_FRect rect = mapping(screen);
  if (rect.w <= 0.0f || rect.h <= 0.0f) return;
  const SDL_Color color = ToSdlColor(found ? found->color * item.color : item.color);
  if (color.a == 0) return;
  const SpriteDefinition& definition = found ? *found : PlainRect();
  const bool emoji = definition.kind == SpriteDefinition::Kind::Emoji;
  const QuadFrame frame = QuadFrame::FromRect(rect);

  switch (image.type) {
    case ImageType::Simple:
      DrawSprite(batch, _images, definition, frame, color, definition.flipX, false);
      return;
    case ImageType::Sliced: {
      // Converts canvas units to target pixels: a canvas factor of 2 on a target at half the
      // screen's height gives 1.
      const float scale = item.canvas ? item.canvas->scaleFactor() * mapping.scaleY : mapping.scaleY;
      const float border = kSlicedCornerUnits * scale;
      if (!emoji) {
        // For a shape the border serves as the corner radius; the image is built at its final
        // size, so the corners are not stretched.
        DrawSprite(batch, _images, definition, frame, color, false, false, border);
        return;
      }
      // The glyph is made square from the longer side, and the nine slices then stretch it over
      // the rectangle.
      const int side = static_cast<int>(std::lround(std::max(rect.w, rect.h)));
      if (const CachedTexture* glyph = _images.glyphs.Emoji(definition.emoji, side, side, {definition.flipX, false, color})) {
        batch.SetTexture(glyph->texture);
        AddNineSlice(batch, rect, {255, 255, 255, color.a}, 0.3f, border);
      }
      return;
    }
    case ImageType::Filled:
      break;
  }

  if (image.fillMethod == FillMethod::Radial360) {
    // The pie is cut from the whole image: a plain rectangle needs no texture.
    const CachedTexture* texture = nullptr;
    const int width = static_cast<int>(std::lround(rect.w));
    const int height = static_cast<int>(std::lround(rect.h));
    if (emoji)
      texture = _images.glyphs.Emoji(definition.emoji, width, height, {definition.flipX, false, color});
    else if (definition.shape != SpriteShape::Rect)
      texture = _images.shapes.Shape(definition.shape, width, height, color);
    if (!texture && definition.shape != SpriteShape::Rect) return;
    batch.SetTexture(texture ? texture->texture : nullptr);
    // A texture already contains the tint, so its vertices are white with the alpha; without one
    // the vertices carry the colour.
    const SDL_Color vertex = texture ? SDL_Color{255, 255, 255, color.a} : color;
    AddRadialFill(batch, rect, image.fillOrigin, image.fillClockwise, image.fillAmount(), vertex);
    return;
  }
  // A bar fill shows the part of the whole image its rectangle covers: clip to it.
  const SDL_Rect shown = ToPixels(mapping(FilledRect(screen, image.fillMethod, image.fillOrigin, image.fillAmount())));
  if (shown.w <= 0 || shown.h <= 0) return;
  // A copy is needed because SetClip overwrites `_clip` before it is restored below.
  const SDL_Rect previous = _clip;
  const bool wasClipping = _clipping;
  SDL_Rect clip = shown;
  // The bar may only narrow the item's own clip. If the two do not overlap nothing would show, and
  // the clip has not been touched yet.
  if (wasClipping && !SDL_IntersectRect(&shown, &previous, &clip)) return;
  SetClip(batch, target, &clip);
  // Drawn over the full frame, so the image keeps its size and place while the fill amount
  // changes.
  DrawSprite(batch, _images, definition, frame, color, definition.flipX, false);
  SetClip(batch, target, wasClipping ? &previous : nullptr);
}

void UiRenderer::Draw(SDL_Renderer* target, const TargetMapping& mapping) {
  const std::vector<UIDrawItem> items = CollectUIDrawList();
  GeometryBatch batch(target);
  // Brings the tracked state in line with the renderer, whose clip may have been left set by other
  // drawing.
  _clipping = false;
  SDL_RenderSetClipRect(target, nullptr);
  for (const UIDrawItem& item : items) {
    if (item.color.a <= 0.0f) continue;
    if (item.clipped) {
      const SDL_Rect clip = ToPixels(mapping(item.clipRect));
      if (clip.w <= 0 || clip.h <= 0) continue;
      SetClip(batch, target, &clip);
    } else {
      SetClip(batch, target, nullptr);
    }
    // The casts accept derived classes too; a graphic that is neither kind is skipped.
    const Drawn drawn = _kinds.Of(*item.graphic, [](const Graphic& graphic) {
      if (dynamic_cast<const Image*>(&graphic)) return Drawn::Image;
      if (dynamic_cast<const Text*>(&graphic)) return Drawn::Text;
      return Drawn::Nothing;
    });
    if (drawn == Drawn::Image) {
      DrawImage(batch, target, item, mapping);
    } else if (drawn == Drawn::Text) {
      const auto* text = static_cast<const Text*>(item.graphic);
      const float scale = TextScale(*text, item.canvas);
      // TextScale yields screen pixels, and `scaleY` takes them on to target pixels.
      if (scale > 0.0f) _texts.Draw(batch, *text, mapping(item.screenRect), scale * mapping.scaleY, item.color);
    }
  }
  // The last items must be drawn before their clip is removed.
  batch.Flush();
  SDL_RenderSetClipRect(target, nullptr);
  _clipping = false;
}

}  // namespace engine
