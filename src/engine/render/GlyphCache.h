#pragma once

#include "engine/render/SdlHandles.h"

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

/// A cached white (or full-colour, for emoji) image of some text, owned by the cache.
struct Glyph {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

/// Renders emoji and text through SDL2_ttf into textures of one SDL renderer and keeps
/// them. Emoji are cropped to their drawn pixels, centred in a square, and smoothly
/// scaled to a few size steps; text is cached per string and pixel size. A missing
/// font is logged once and then draws nothing.
class GlyphCache {
 public:
  /// `renderer` must outlive the cache; SDL2_ttf must be started.
  GlyphCache(SDL_Renderer* renderer, FontFiles files = {});

  /// `utf8` (one emoji, perhaps with joiners and modifiers) as a square of at least
  /// `pixelSize` pixels, or nullptr when the emoji font cannot draw it.
  const Glyph* Emoji(const std::string& utf8, int pixelSize);
  /// `utf8` in white at `pixelSize`, or nullptr for empty text or a missing font.
  /// `rightToLeft` shapes it for the right-to-left scripts.
  const Glyph* Text(const std::string& utf8, int pixelSize, bool rightToLeft = false);
  /// Width in pixels `utf8` takes at `pixelSize`, without rendering it.
  int TextWidth(const std::string& utf8, int pixelSize, bool rightToLeft = false);
  /// Distance in pixels between two baselines at `pixelSize`.
  int LineHeight(int pixelSize);
  /// True when the text font has a glyph for `value`.
  bool TextFontHas(char32_t value);
  /// True when the emoji font has a glyph for `value`.
  bool EmojiFontHas(char32_t value);
  /// Drops every texture when more than kMaxTextures are kept (they are cheap to
  /// rebuild). Call between frames only: glyphs handed out before are gone.
  void Trim();
  static constexpr std::size_t kMaxTextures = 4096;
  /// Draws text from `file` from now on (empty: the default text font); true when that
  /// changed the font, which drops every text image and measure made so far.
  bool UseTextFont(const std::string& file);

 private:
  TTF_Font* TextFont(int pixelSize);
  TTF_Font* EmojiFont();
  const SDL_Surface* EmojiBase(const std::string& utf8);
  const Glyph* Keep(std::string key, SurfacePtr surface);

  struct Entry {
    TexturePtr texture;
    Glyph glyph;
  };

  SDL_Renderer* _renderer;
  FontFiles _files;
  /// The text font in use: the language's, or _files.text.
  std::string _textFile;
  std::map<int, FontPtr> _textFonts;
  FontPtr _emojiFont;
  bool _textFontMissing = false;
  bool _emojiFontMissing = false;
  std::unordered_map<std::string, SurfacePtr> _emojiBases;
  std::unordered_map<std::string, Entry> _textures;
  std::unordered_map<char32_t, bool> _textFontHas;
  std::unordered_map<char32_t, bool> _emojiFontHas;
};

}  // namespace engine
