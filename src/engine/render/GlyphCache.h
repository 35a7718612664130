#pragma once

#include "engine/render/SdlHandles.h"
#include "engine/render/TextureCache.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The font files the renderer draws with.
struct FontFiles {
  /// Latin, Cyrillic and the right-to-left scripts.
  std::string text = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  /// A colour bitmap font; opened at its native strike and scaled.
  std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

/// How an image is mirrored and tinted before it is cached: drawing it then is a plain
/// copy. The tint's alpha is not baked in (the caller applies it when drawing).
struct ImageLook {
  bool flipX = false;
  bool flipY = false;
  SDL_Color tint{255, 255, 255, 255};
};

/// Renders emoji and text through SDL2_ttf into textures of one SDL renderer, kept in
/// `textures`. Emoji are cropped to their drawn pixels, centred in a square, and scaled
/// to the exact size they are drawn at; text is cached per string, pixel size and
/// colour. A missing font is logged once and then draws nothing.
class GlyphCache {
 public:
  /// `renderer` and `textures` must outlive the cache; SDL2_ttf must be started.
  GlyphCache(SDL_Renderer* renderer, TextureCache& textures, FontFiles files = {});

  /// `utf8` (one emoji, perhaps with joiners and modifiers) stretched over exactly
  /// `width` x `height` pixels, or nullptr when the emoji font cannot draw it.
  const CachedTexture* Emoji(const std::string& utf8, int width, int height, ImageLook look = {});
  /// `utf8` at `pixelSize` in `color` (alpha ignored), or nullptr for empty text or a
  /// missing font. `rightToLeft` shapes it for the right-to-left scripts.
  const CachedTexture* Text(const std::string& utf8, int pixelSize, bool rightToLeft = false,
                            SDL_Color color = {255, 255, 255, 255});
  /// Width in pixels `utf8` takes at `pixelSize`, without rendering it.
  int TextWidth(const std::string& utf8, int pixelSize, bool rightToLeft = false);
  /// Distance in pixels between two baselines at `pixelSize`.
  int LineHeight(int pixelSize);
  /// True when the text font has a glyph for `value`.
  bool TextFontHas(char32_t value);
  /// True when the emoji font has a glyph for `value`.
  bool EmojiFontHas(char32_t value);
  /// Decoded emoji kept to scale from (one per emoji, outside the texture budget).
  std::size_t emojiSources() const { return _emojiBases.size(); }
  /// Draws text from `file` from now on (empty: the default text font); true when that
  /// changed the font, after which no text image made before is drawn again.
  bool UseTextFont(const std::string& file);

 private:
  TTF_Font* TextFont(int pixelSize);
  TTF_Font* EmojiFont();
  const SDL_Surface* EmojiBase(const std::string& utf8);
  const CachedTexture* Keep(SurfacePtr surface);

  SDL_Renderer* _renderer;
  TextureCache& _textures;
  /// The key being looked up, reused so that a hit allocates nothing.
  std::string _key;
  FontFiles _files;
  /// The text font in use: the language's, or _files.text.
  std::string _textFile;
  /// The file last asked for through UseTextFont; differs from _textFile when it would
  /// not open and the default font stands in.
  std::string _wantedTextFile;
  /// Counts the text font changes; part of every text image's key.
  std::uint32_t _textFontGeneration = 0;
  std::map<int, FontPtr> _textFonts;
  FontPtr _emojiFont;
  bool _textFontMissing = false;
  bool _emojiFontMissing = false;
  std::unordered_map<std::string, SurfacePtr> _emojiBases;
  std::unordered_map<char32_t, bool> _textFontHas;
  std::unordered_map<char32_t, bool> _emojiFontHas;
};

}  // namespace engine
