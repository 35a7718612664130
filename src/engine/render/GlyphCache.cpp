#include "engine/render/GlyphCache.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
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

// Sizes are rounded up to steps so that a sprite growing in a tween reuses a few textures.
int EmojiStep(int pixelSize) {
  const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const int step = size <= 32 ? 4 : size <= 128 ? 16 : 32;
  return (size + step - 1) / step * step;
}

std::uint32_t ReadPixel(const SDL_Surface* surface, int x, int y) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, sizeof pixel);
  return pixel;
}

void WritePixel(SDL_Surface* surface, int x, int y, std::uint32_t pixel) {
  std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, &pixel, sizeof pixel);
}

// Channels of an ARGB8888 pixel, colour premultiplied by alpha so that transparent
// pixels do not darken the edges they are averaged into.
std::array<float, 4> Premultiplied(std::uint32_t pixel) {
  const float a = static_cast<float>((pixel >> 24) & 0xFFu) / 255.0f;
  return {static_cast<float>((pixel >> 16) & 0xFFu) * a, static_cast<float>((pixel >> 8) & 0xFFu) * a,
          static_cast<float>(pixel & 0xFFu) * a, a};
}

std::uint32_t Unpremultiplied(const std::array<float, 4>& sum) {
  const float a = sum[3];
  if (a <= 0.0f) return 0;
  auto channel = [a](float value) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(value / a), 0L, 255L));
  };
  const auto alpha = static_cast<std::uint32_t>(std::clamp(std::lround(a * 255.0f), 0L, 255L));
  return (alpha << 24) | (channel(sum[0]) << 16) | (channel(sum[1]) << 8) | channel(sum[2]);
}

// Area average when shrinking, bilinear when growing: SDL's own scaling is nearest-pixel.
SurfacePtr ScaleSmooth(const SDL_Surface* source, int width, int height) {
  SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!result) return result;
  const float sx = static_cast<float>(source->w) / static_cast<float>(width);
  const float sy = static_cast<float>(source->h) / static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::array<float, 4> sum{};
      if (sx > 1.0f || sy > 1.0f) {
        const int x0 = static_cast<int>(static_cast<float>(x) * sx);
        const int y0 = static_cast<int>(static_cast<float>(y) * sy);
        const int x1 = std::max(x0 + 1, std::min(source->w, static_cast<int>(std::ceil(static_cast<float>(x + 1) * sx))));
        const int y1 = std::max(y0 + 1, std::min(source->h, static_cast<int>(std::ceil(static_cast<float>(y + 1) * sy))));
        for (int v = y0; v < y1; ++v)
          for (int u = x0; u < x1; ++u) {
            const auto p = Premultiplied(ReadPixel(source, u, v));
            for (std::size_t c = 0; c < 4; ++c) sum[c] += p[c];
          }
        const auto count = static_cast<float>((x1 - x0) * (y1 - y0));
        for (float& c : sum) c /= count;
      } else {
        const float fx = std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(source->w - 1));
        const float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(source->h - 1));
        const int u0 = static_cast<int>(fx);
        const int v0 = static_cast<int>(fy);
        const int u1 = std::min(u0 + 1, source->w - 1);
        const int v1 = std::min(v0 + 1, source->h - 1);
        const float tu = fx - static_cast<float>(u0);
        const float tv = fy - static_cast<float>(v0);
        const std::array<std::pair<std::uint32_t, float>, 4> taps{
            {{ReadPixel(source, u0, v0), (1 - tu) * (1 - tv)},
             {ReadPixel(source, u1, v0), tu * (1 - tv)},
             {ReadPixel(source, u0, v1), (1 - tu) * tv},
             {ReadPixel(source, u1, v1), tu * tv}}};
        for (const auto& [pixel, weight] : taps) {
          const auto p = Premultiplied(pixel);
          for (std::size_t c = 0; c < 4; ++c) sum[c] += p[c] * weight;
        }
      }
      WritePixel(result.get(), x, y, Unpremultiplied(sum));
    }
  }
  return result;
}

// The drawn pixels of a glyph, centred in a transparent square.
SurfacePtr CropToSquare(const SDL_Surface* source) {
  int minX = source->w, minY = source->h, maxX = -1, maxY = -1;
  for (int y = 0; y < source->h; ++y)
    for (int x = 0; x < source->w; ++x)
      if ((ReadPixel(source, x, y) >> 24) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  if (maxX < 0) return nullptr;
  const int width = maxX - minX + 1;
  const int height = maxY - minY + 1;
  const int side = std::max(width, height);
  SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!square) return square;
  SDL_FillRect(square.get(), nullptr, 0);
  const int offsetX = (side - width) / 2;
  const int offsetY = (side - height) / 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) WritePixel(square.get(), offsetX + x, offsetY + y, ReadPixel(source, minX + x, minY + y));
  return square;
}

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontFiles files)
    : _renderer(renderer), _files(std::move(files)), _textFile(_files.text) {}

bool GlyphCache::UseTextFont(const std::string& file) {
  const std::string& wanted = file.empty() ? _files.text : file;
  if (wanted == _textFile) return false;
  _textFile = wanted;
  _textFonts.clear();
  _textFontMissing = false;
  _textFontHas.clear();
  _textures.clear();
  return true;
}

TTF_Font* GlyphCache::TextFont(int pixelSize) {
  const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (auto found = _textFonts.find(size); found != _textFonts.end()) return found->second.get();
  if (_textFontMissing) return nullptr;
  FontPtr font(TTF_OpenFont(_textFile.c_str(), size));
  if (!font) {
    Log::Error("Text font {} does not open: {}", _textFile, TTF_GetError());
    _textFontMissing = true;
    return nullptr;
  }
  return _textFonts.emplace(size, std::move(font)).first->second.get();
}

TTF_Font* GlyphCache::EmojiFont() {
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
  TTF_Font* font = TextFont(32);
  const bool has = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(value)) != 0;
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

const SDL_Surface* GlyphCache::EmojiBase(const std::string& utf8) {
  if (auto found = _emojiBases.find(utf8); found != _emojiBases.end()) return found->second.get();
  SurfacePtr base;
  if (TTF_Font* font = EmojiFont()) {
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (drawn) {
      SurfacePtr argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      if (argb) base = CropToSquare(argb.get());
    }
  }
  return _emojiBases.emplace(utf8, std::move(base)).first->second.get();
}

const Glyph* GlyphCache::Keep(std::string key, SurfacePtr surface) {
  Entry entry;
  if (surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      entry.glyph = {entry.texture.get(), surface->w, surface->h};
    }
  }
  const Entry& kept = _textures.emplace(std::move(key), std::move(entry)).first->second;
  return kept.glyph.texture ? &kept.glyph : nullptr;
}

const Glyph* GlyphCache::Emoji(const std::string& utf8, int pixelSize) {
  const int size = EmojiStep(pixelSize);
  std::string key = "e" + std::to_string(size) + ":" + utf8;
  if (auto found = _textures.find(key); found != _textures.end())
    return found->second.glyph.texture ? &found->second.glyph : nullptr;
  const SDL_Surface* base = EmojiBase(utf8);
  return Keep(std::move(key), base ? ScaleSmooth(base, size, size) : nullptr);
}

const Glyph* GlyphCache::Text(const std::string& utf8, int pixelSize, bool rightToLeft) {
  if (utf8.empty()) return nullptr;
  std::string key = (rightToLeft ? "r" : "t") + std::to_string(pixelSize) + ":" + utf8;
  if (auto found = _textures.find(key); found != _textures.end())
    return found->second.glyph.texture ? &found->second.glyph : nullptr;
  SurfacePtr surface;
  if (TTF_Font* font = TextFont(pixelSize)) {
    if (rightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    surface.reset(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (rightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  }
  return Keep(std::move(key), std::move(surface));
}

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

void GlyphCache::Trim() {
  if (_textures.size() > kMaxTextures) _textures.clear();
}

int GlyphCache::LineHeight(int pixelSize) {
  TTF_Font* font = TextFont(pixelSize);
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

}  // namespace engine
