#pragma once

#include "engine/math/Color.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/TextLayout.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class GlyphCache;
class Text;

/// Lays out and draws Text components, keeping each text's layout until the text, its
/// box or its style change.
class TextRenderer {
 public:
  /// `glyphs` must outlive this renderer.
  explicit TextRenderer(GlyphCache& glyphs) : _glyphs(glyphs) {}

  /// Draws `text` in `box` (target pixels, y down), its font sizes times `pixelsPerUnit`,
  /// in `color` (the text's colour with whatever tints and fades apply). Flushes `batch`
  /// first so the text lands over what was queued before it.
  void Draw(GeometryBatch& batch, const Text& text, const SDL_FRect& box, float pixelsPerUnit,
            Color color);
  /// Forgets the layouts of texts not drawn since the last call (once per frame).
  void EndFrame();
  /// Forgets every layout (the text font changed).
  void Clear() { _layouts.clear(); }

 private:
  struct Cached {
    std::uint32_t version = 0;
    std::string text;
    bool richText = true;
    float width = 0.0f;
    float height = 0.0f;
    TextStyle style;
    LaidOutText layout;
    bool used = false;
  };

  GlyphCache& _glyphs;
  std::unordered_map<const Text*, Cached> _layouts;
};

}  // namespace engine
