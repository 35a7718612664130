/*
 * Turns strings into textures by way of SDL2_ttf surfaces. Emoji and Text both build a key in the
 * shared _key, ask the texture cache for it, and on a miss draw a surface and pass it to Keep,
 * which stores it under that same _key. Nothing between the lookup and Keep may therefore change
 * _key. Fonts open on first use, and failures are remembered so that they are not tried again for
 * each string.
 */
#include "engine/render/GlyphCache.h"

#include "engine/core/Log.h"
#include "engine/render/ImageScaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Noto Color Emoji holds a single bitmap strike; asking for any other size fails.
constexpr int kEmojiStrike = 109;
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

// Appends the raw bytes of `value` to a cache key.

std::uint32_t ReadPixel(const SDL_Surface* surface, int x, int y) {
  // The pixel helpers copy through memcpy and assume four bytes a pixel, stepping rows by pitch
  // because a row may be padded.
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, sizeof pixel);
  return pixel;
}

void WritePixel(SDL_Surface* surface, int x, int y, std::uint32_t pixel) {
  std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, &pixel, sizeof pixel);
}

// The drawn pixels of a glyph, centred in a transparent square.
SurfacePtr CropToSquare(const SDL_Surface* source) {
  // The box starts inside out, so the first pixel with any alpha sets all four sides, and maxX
  // stays -1 when there is none.
  int minX = source->w, minY = source->h, maxX = -1, maxY = -1;
  for (int y = 0; y < source->h; ++y)
    for (int x = 0; x < source->w; ++x)
      if ((ReadPixel(source, x, y) >> 24) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  // A glyph with no visible pixels has no box to crop, and the caller keeps the null as its
  // answer.
  if (maxX < 0) return nullptr;
  const int width = maxX - minX + 1;
  const int height = maxY - minY + 1;
  const int side = std::max(width, height);
  SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!square) return square;
  SDL_FillRect(square.get(), nullptr, 0);
  // An odd remainder goes to the right or bottom: a glyph 5 wide in a square of 8 gets offset 1,
  // leaving one empty column on its left and two on its right.
  const int offsetX = (side - width) / 2;
  const int offsetY = (side - height) / 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) WritePixel(square.get(), offsetX + x, offsetY + y, ReadPixel(source, minX + x, minY + y));
  return square;
}

}  // namespace

// The two file names are copied from _files and not from the moved-from parameter, which relies on
// _files being declared before them.
GlyphCache::GlyphCache(SDL_Renderer* renderer, TextureCache& textures, FontFiles files)
    : _renderer(renderer), _textures(textures), _files(std::move(files)), _textFile(_files.text), _wantedTextFile(_files.text) {}

bool GlyphCache::UseTextFont(const std::string& file) {
  const std::string& wanted = file.empty() ? _files.text : file;
  // Compares with the file last asked for, not the one in use. If that file failed and the default
  // stands in, asking for it again must not empty the fonts and retry it every time.
  if (wanted == _wantedTextFile) return false;
  _wantedTextFile = wanted;
  _textFile = wanted;
  _textFonts.clear();
  // A new file gets its own chance to open, even after the previous one and the default both
  // failed.
  _textFontMissing = false;
  _textFontHas.clear();
  // Text images of the old font are no longer asked for; the budget lets them go.
  ++_textFontGeneration;
  return true;
}

// Keeps one open font per clamped size, so a request for 2 pixels shares the font of size 4.
// Returns null once neither the wanted file nor the default opens.
TTF_Font* GlyphCache::TextFont(int pixelSize) {
  const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (auto found = _textFonts.find(size); found != _textFonts.end()) return found->second.get();
  if (_textFontMissing) return nullptr;
  FontPtr font(TTF_OpenFont(_textFile.c_str(), size));
  if (!font && _textFile != _files.text) {
    // A language whose font is missing still reads, in the default font.
    Log::Error("Text font {} does not open ({}); drawing in {}", _textFile, TTF_GetError(), _files.text);
    // Later sizes go straight to the default font, so the failure is logged once and not once per
    // size.
    _textFile = _files.text;
    font.reset(TTF_OpenFont(_textFile.c_str(), size));
  }
  if (!font) {
    Log::Error("Text font {} does not open: {}", _textFile, TTF_GetError());
    _textFontMissing = true;
    return nullptr;
  }
  return _textFonts.emplace(size, std::move(font)).first->second.get();
}

TTF_Font* GlyphCache::EmojiFont() {
  // After a failure this returns the null pointer without touching the file again.
  if (_emojiFont || _emojiFontMissing) return _emojiFont.get();
  _emojiFont.reset(TTF_OpenFont(_files.emoji.c_str(), kEmojiStrike));
  if (!_emojiFont) {
    Log::Error("Emoji font {} does not open: {}", _files.emoji, TTF_GetError());
    _emojiFontMissing = true;
  }
  return _emojiFont.get();
}

bool GlyphCache::TextFontHas(char32_t value) {
  if (auto found = _textFontHas.find(value); found != _textFontHas.end()) return found->second;
  // Which glyphs a font has does not depend on its size, so one fixed size serves for the
  // question.
  TTF_Font* font = TextFont(32);
  const bool has = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(value)) != 0;
  // A font that does not open is remembered as having no glyph, until UseTextFont changes the file
  // and empties this map.
  _textFontHas.emplace(value, has);
  return has;
}

bool GlyphCache::EmojiFontHas(char32_t value) {
  if (auto found = _emojiFontHas.find(value); found != _emojiFontHas.end()) return found->second;
  TTF_Font* font = EmojiFont();
  const bool has = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(value)) != 0;
  _emojiFontHas.emplace(value, has);
  return has;
}

// Gives the cropped, unscaled image that every size and look of one emoji is made from. A null
// result is stored too, so an emoji that cannot be drawn is rendered once and not on each request.
const SDL_Surface* GlyphCache::EmojiBase(const std::string& utf8) {
  if (auto found = _emojiBases.find(utf8); found != _emojiBases.end()) return found->second.get();
  SurfacePtr base;
  if (TTF_Font* font = EmojiFont()) {
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (drawn) {
      // CropToSquare and the scaling code read alpha from the top eight bits, so the pixels must
      // be ARGB8888 before they go further.
      SurfacePtr argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      if (argb) base = CropToSquare(argb.get());
    }
  }
  return _emojiBases.emplace(utf8, std::move(base)).first->second.get();
}

// Stores the surface as a texture under the _key its caller has just built. A null surface is
// passed on as a null texture of size 0 x 0, which records the failure under that key.
const CachedTexture* GlyphCache::Keep(SurfacePtr surface) {
  TexturePtr texture;
  if (surface) {
    texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  return _textures.Keep(_key, std::move(texture), surface ? surface->w : 0, surface ? surface->h : 0);
}

const CachedTexture* GlyphCache::Emoji(const std::string& utf8, int width, int height, ImageLook look) {
  width = std::clamp(width, 1, kMaxPixelSize);
  height = std::clamp(height, 1, kMaxPixelSize);
  // The leading letter keeps emoji apart from text, whose keys start with 'r' or 't' in the same
  // texture cache.
  _key.assign(1, 'e');
  // The clamp above limits both sides to 512, so neither is cut short by the 16-bit field.
  TextureCache::AppendKey(_key, static_cast<std::uint16_t>(width));
  TextureCache::AppendKey(_key, static_cast<std::uint16_t>(height));
  TextureCache::AppendKey(_key, static_cast<std::uint8_t>((look.flipX ? 1 : 0) | (look.flipY ? 2 : 0)));
  TextureCache::AppendKey(_key, look.tint.r);
  TextureCache::AppendKey(_key, look.tint.g);
  TextureCache::AppendKey(_key, look.tint.b);
  // The string goes last because it alone varies in length; the fixed-width fields before it keep
  // two different requests from forming one key.
  _key += utf8;
  const CachedTexture* found = nullptr;
  if (_textures.Find(_key, found)) return found;
  const SDL_Surface* base = EmojiBase(utf8);
  SurfacePtr scaled = base ? ScaleImage(base, width, height) : nullptr;
  // Tint and mirroring work in place, so they are applied to the freshly scaled copy and never to
  // the shared base.
  if (scaled) {
    TintImage(scaled.get(), look.tint);
    MirrorImage(scaled.get(), look.flipX, look.flipY);
  }
  return Keep(std::move(scaled));
}

const CachedTexture* GlyphCache::Text(const std::string& utf8, int pixelSize, bool rightToLeft, SDL_Color color) {
  if (utf8.empty()) return nullptr;
  _key.assign(1, rightToLeft ? 'r' : 't');
  // After a font change the same string forms a new key, so an image drawn in the old font can no
  // longer match.
  TextureCache::AppendKey(_key, _textFontGeneration);
  TextureCache::AppendKey(_key, pixelSize);
  TextureCache::AppendKey(_key, color.r);
  TextureCache::AppendKey(_key, color.g);
  TextureCache::AppendKey(_key, color.b);
  _key += utf8;
  const CachedTexture* found = nullptr;
  if (_textures.Find(_key, found)) return found;
  SurfacePtr surface;
  if (TTF_Font* font = TextFont(pixelSize)) {
    // The direction is a setting of the font object, which is shared by all text of this size. It
    // is put back after drawing, or the next left-to-right string would come out in the wrong
    // direction.
    if (rightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    // Drawn opaque because the requested alpha is not part of the key.
    surface.reset(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
    if (rightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  }
  return Keep(std::move(surface));
}

// Measures with the same font and direction that Text draws with, so the two agree. Gives 0 for
// empty text or when no font opens.
int GlyphCache::TextWidth(const std::string& utf8, int pixelSize, bool rightToLeft) {
  TTF_Font* font = TextFont(pixelSize);
  if (!font || utf8.empty()) return 0;
  if (rightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font, utf8.c_str(), &width, &height);
  if (rightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  return width;
}

int GlyphCache::LineHeight(int pixelSize) {
  TTF_Font* font = TextFont(pixelSize);
  // Without a font the pixel size itself stands in, so lines still advance.
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

}  // namespace engine
