/*
 * Resamples, tints and mirrors 32-bit images on the CPU. ScaleImage first has TapsFor work out,
 * for each axis, which source pixels feed each result pixel and with what weight. It then runs a
 * horizontal pass into a buffer of premultiplied colour and a vertical pass that divides the alpha
 * out again. The shifts in both passes depend on kWeightBits and on the weights of each pixel
 * adding up to kWeightOne.
 */
#include "engine/render/ImageScaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// The 32-bit sums of the horizontal pass have room for 16 weight bits and no more.
constexpr int kWeightBits = 16;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;

std::uint32_t* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

const std::uint32_t* Row(const SDL_Surface* surface, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// For each destination pixel of one axis, the run of source pixels it reads and their
// weights, which add up to exactly kWeightOne.
struct AxisTaps {
  // The first three of these except weights hold one entry per result pixel; weights is one flat
  // list in which a pixel's run starts at its offset.
  std::vector<int> first;
  std::vector<int> count;
  std::vector<std::uint32_t> weights;
  std::vector<std::size_t> offset;
};

// Shrinking 3 pixels to 2 gives a scale of 1.5: result pixel 0 covers source pixel 0 fully and
// half of pixel 1, so its shares 1 and 0.5 become the weights 43691 and 21845, which add up to
// 65536.
AxisTaps TapsFor(int sourceLength, int length) {
  AxisTaps taps;
  const double scale = static_cast<double>(sourceLength) / static_cast<double>(length);
  std::vector<double> weights;
  for (int i = 0; i < length; ++i) {
    weights.clear();
    int first = 0;
    if (scale >= 1.0) {
      // The source span under this pixel, partly covered pixels weighed by their share.
      const double begin = i * scale;
      const double end = (i + 1) * scale;
      first = static_cast<int>(std::floor(begin));
      // The limit keeps a span whose end was rounded slightly upwards from reading past the last
      // source pixel.
      const int last = std::min(sourceLength, static_cast<int>(std::ceil(end)));
      for (int s = first; s < last; ++s)
        weights.push_back(std::min(end, s + 1.0) - std::max(begin, static_cast<double>(s)));
    } else {
      // Pixel centres are lined up and held inside the source. Growing 2 pixels to 4, result pixel
      // 1 sits at 0.25 and takes weights of 0.75 and 0.25, while pixel 3 would sit at 1.25 and is
      // held at 1, reading the last pixel alone.
      const double center = std::clamp((i + 0.5) * scale - 0.5, 0.0, static_cast<double>(sourceLength - 1));
      first = static_cast<int>(std::floor(center));
      const double t = center - first;
      weights.push_back(1.0 - t);
      if (first + 1 < sourceLength) weights.push_back(t);
    }
    double total = 0.0;
    for (double w : weights) total += w;
    taps.first.push_back(first);
    taps.count.push_back(static_cast<int>(weights.size()));
    taps.offset.push_back(taps.weights.size());
    // Rounding can miss the total either way. Three equal taps give 3 x 21845 = 65535, one short;
    // six give 6 x 10923 = 65538, two over, and then the unsigned difference wraps round and the
    // addition takes 2 off.
    std::uint32_t given = 0;
    std::size_t largest = taps.weights.size();
    for (double w : weights) {
      const auto fixed = static_cast<std::uint32_t>(std::lround(w / total * kWeightOne));
      if (fixed > (largest < taps.weights.size() ? taps.weights[largest] : 0u)) largest = taps.weights.size();
      taps.weights.push_back(fixed);
      given += fixed;
    }
    // Rounding leftovers go to the heaviest tap so that flat colour stays flat.
    taps.weights[largest] += kWeightOne - given;
  }
  return taps;
}

}  // namespace

SurfacePtr ScaleImage(const SDL_Surface* source, int width, int height) {
  if (width <= 0 || height <= 0 || source->w <= 0 || source->h <= 0) return nullptr;
  SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!result) return result;
  const AxisTaps columns = TapsFor(source->w, width);
  const AxisTaps rows = TapsFor(source->h, height);

  // Horizontal pass on colour premultiplied by alpha (c * a, kept whole), 8 bits dropped
  // after weighing so the sums fit.
  const auto stride = static_cast<std::size_t>(width) * 4u;
  std::vector<std::uint32_t> across(stride * static_cast<std::size_t>(source->h));
  std::vector<std::uint32_t> premultiplied(static_cast<std::size_t>(source->w) * 4u);
  for (int y = 0; y < source->h; ++y) {
    const std::uint32_t* in = Row(source, y);
    for (int x = 0; x < source->w; ++x) {
      const std::uint32_t p = in[x];
      const std::uint32_t a = p >> 24u;
      std::uint32_t* out = &premultiplied[static_cast<std::size_t>(x) * 4u];
      // Weighing colour by alpha keeps the hidden colour of transparent pixels from bleeding into
      // the edges.
      out[0] = ((p >> 16u) & 0xFFu) * a;
      out[1] = ((p >> 8u) & 0xFFu) * a;
      out[2] = (p & 0xFFu) * a;
      out[3] = a;
    }
    std::uint32_t* line = &across[stride * static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const auto dx = static_cast<std::size_t>(x);
      // The largest sum is 255 x 255 x 65536 = 4261478400, which still fits in 32 bits, as does
      // the rounding half added below.
      std::uint32_t sum[4] = {0, 0, 0, 0};
      const std::uint32_t* weights = &columns.weights[columns.offset[dx]];
      const std::uint32_t* taps = &premultiplied[static_cast<std::size_t>(columns.first[dx]) * 4u];
      for (int k = 0; k < columns.count[dx]; ++k)
        for (std::size_t c = 0; c < 4; ++c) sum[c] += taps[static_cast<std::size_t>(k) * 4u + c] * weights[k];
      for (std::size_t c = 0; c < 4; ++c) line[dx * 4u + c] = (sum[c] + (1u << 7u)) >> 8u;
    }
  }

  // Vertical pass. Colour and alpha come out at the same scale, so their ratio is the
  // straight colour with no precision lost.
  for (int y = 0; y < height; ++y) {
    const auto dy = static_cast<std::size_t>(y);
    std::uint32_t* out = Row(result.get(), y);
    const std::uint32_t* weights = &rows.weights[rows.offset[dy]];
    for (int x = 0; x < width; ++x) {
      const auto dx = static_cast<std::size_t>(x) * 4u;
      // The first pass leaves values of up to 65025 x 256, so a second 16-bit weight needs 64-bit
      // sums.
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < rows.count[dy]; ++k) {
        const std::uint32_t* tap = &across[stride * static_cast<std::size_t>(rows.first[dy] + k) + dx];
        for (std::size_t c = 0; c < 4; ++c) sum[c] += static_cast<std::uint64_t>(tap[c]) * weights[k];
      }
      // Alpha carries 8 bits left from the first pass and 16 from this one, hence the shift by 24
      // with half a unit added to round.
      const auto a = static_cast<std::uint32_t>(std::min<std::uint64_t>(255u, (sum[3] + (1u << 23u)) >> 24u));
      // Leaving here also keeps straight() from dividing by an alpha sum of zero.
      if (a == 0) {
        out[x] = 0;
        continue;
      }
      // Half the divisor is added to round to nearest. For an opaque flat 200 the sums are 200 x
      // 255 and 255, both times 2^24, and the result is 200 again.
      auto straight = [&sum](std::size_t c) {
        return static_cast<std::uint32_t>(std::min<std::uint64_t>(255u, (sum[c] + sum[3] / 2u) / sum[3]));
      };
      out[x] = (a << 24u) | (straight(0) << 16u) | (straight(1) << 8u) | straight(2);
    }
  }
  return result;
}

void TintImage(SDL_Surface* image, SDL_Color tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255) return;
  for (int y = 0; y < image->h; ++y) {
    std::uint32_t* row = Row(image, y);
    for (int x = 0; x < image->w; ++x) {
      const std::uint32_t p = row[x];
      // Adding 127 rounds the division by 255 to nearest: 200 tinted by 128 gives 25727 / 255,
      // which is 100.
      const std::uint32_t r = (((p >> 16u) & 0xFFu) * tint.r + 127u) / 255u;
      const std::uint32_t g = (((p >> 8u) & 0xFFu) * tint.g + 127u) / 255u;
      const std::uint32_t b = ((p & 0xFFu) * tint.b + 127u) / 255u;
      row[x] = (p & 0xFF000000u) | (r << 16u) | (g << 8u) | b;
    }
  }
}

void MirrorImage(SDL_Surface* image, bool horizontally, bool vertically) {
  if (horizontally)
    for (int y = 0; y < image->h; ++y) std::reverse(Row(image, y), Row(image, y) + image->w);
  if (vertically) {
    // Only the image's own pixels are swapped, not the padding that pitch may add to a row.
    std::vector<std::uint32_t> swap(static_cast<std::size_t>(image->w));
    const auto bytes = swap.size() * sizeof(std::uint32_t);
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int top = 0, bottom = image->h - 1; top < bottom; ++top, --bottom) {
      std::memcpy(swap.data(), Row(image, top), bytes);
      std::memcpy(Row(image, top), Row(image, bottom), bytes);
      std::memcpy(Row(image, bottom), swap.data(), bytes);
    }
  }
}

}  // namespace engine
