/*
 * Resolves a fixed scene into lists of texture copies and filled rectangles once, then times
 * replaying them. AddWorld projects, sorts and culls the sprites and cuts the ropes into pixel
 * rows, while AddUi places the elements and their labels; both append to one BareFrame in drawing
 * order. The frame only borrows its textures, so the renderer and caches must live as long as it
 * does. Each timed frame draws sprites, ropes and then UI; below 100 percent the world goes
 * through a smaller target that is stretched before the UI is added.
 */
#include "BusyFrameScene.h"
#include "engine/media/SpriteTable.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Polyline.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SdlSystem.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RichText.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

// The floor for BM_BusyFrameSoftware: the same scene drawn by a bare SDL program with
// the calls SDL's software renderer is fastest at. Every image is made before the
// timing starts at the exact size it is drawn, already mirrored and tinted (with the
// game's own rasteriser, so the pixels match), every label is pre-rendered, and a frame
// is nothing but integer-rect copies, the precomputed rows of each rope segment (filled
// unblended: the ropes are opaque) and a clear. The
// argument is the render scale in percent, as for BM_BusyFrameSoftware.

namespace {

using busy::kHeight;
using busy::kWidth;

struct Copy {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};
};

// One rope segment: its rows of pixels in one colour.
struct Fill {
  SDL_Color color{255, 255, 255, 255};
  std::vector<SDL_Rect> rows;
};

// The scene as fixed draw calls on a target of `width` x `height` pixels (the world's,
// which the render scale shrinks) and the full-size UI over it.
struct BareFrame {
  std::vector<Copy> world;
  std::vector<Fill> ropes;
  std::vector<Copy> ui;
};

// Pixels per world unit, and the projection, of the benchmark's camera at distance `depth`.
float PixelsPerUnit(float targetHeight, float depth) {
  // Half the target's height spans tan(30°) times the depth. At 960 pixels and depth 10 that is
  // 480 / 0.577 / 10, about 83 pixels per unit; at depth 19, where the farthest sprites are, about
  // 44.
  const float halfAngle = busy::kFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
  return targetHeight * 0.5f / std::tan(halfAngle) / depth;
}

SDL_FPoint Project(busy::Point p, float width, float height) {
  // Depth is measured from the camera, so z = 0 lies 10 units away. Screen y grows downwards,
  // hence the minus below: world (1, 1, 0) lands near (353, 397) on a 540 x 960 target.
  const float ppu = PixelsPerUnit(height, p.z - busy::kCameraZ);
  return {width * 0.5f + p.x * ppu, height * 0.5f - p.y * ppu};
}

SDL_Rect Around(SDL_FPoint center, int width, int height) {
  // Only the corner is rounded; the size passes through untouched, so it still equals the
  // texture's and the copy needs no scaling.
  return {static_cast<int>(std::lround(center.x - static_cast<float>(width) * 0.5f)),
          static_cast<int>(std::lround(center.y - static_cast<float>(height) * 0.5f)), width, height};
}

const engine::SpriteDefinition& Definition(const char* name) {
  // Parsed on the first call and kept, so returned references stay valid. A name must be in the
  // table, since the lookup result is dereferenced directly.
  static const engine::SpriteTable table = engine::SpriteTable::LoadFromText(busy::kSpriteTable, "sprites.json");
  return *table.Find(name);
}

SDL_Color ToBytes(engine::Color color) {
  // Clamping first keeps the cast in range; 0.19 becomes 48.45 and rounds to 48.
  auto byte = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Texture* Image(engine::GlyphCache& glyphs, engine::ShapeCache& shapes, const engine::SpriteDefinition& definition,
                   int width, int height, bool flipX, float cornerPixels = -1.0f) {
  const SDL_Color color = ToBytes(definition.color);
  // Tint and mirroring go into the emoji's pixels here. Shapes take no flip: the circle, ring and
  // rounded rectangle look the same mirrored.
  const engine::CachedTexture* image =
      definition.kind == engine::SpriteDefinition::Kind::Emoji
          ? glyphs.Emoji(definition.emoji, width, height, {flipX, false, color})
          : shapes.Shape(definition.shape, width, height, color, cornerPixels);
  return image ? image->texture : nullptr;
}

void AddWorld(BareFrame& frame, engine::GlyphCache& glyphs, engine::ShapeCache& shapes, float width, float height) {
  std::vector<int> order(busy::kSprites);
  std::iota(order.begin(), order.end(), 0);
  // Farthest first, so nearer sprites paint over them. Depths repeat every four sprites, and the
  // stable sort keeps index order among equals: 3, 7, 11 and so on come first.
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return busy::SpritePosition(a).z > busy::SpritePosition(b).z; });
  for (int i : order) {
    const busy::Point p = busy::SpritePosition(i);
    // A 1.2-unit sprite is 100 pixels wide at z = 0 and 53 at z = 9 when the target is 960 high.
    const int side = static_cast<int>(std::lround(busy::kSpriteSize * PixelsPerUnit(height, p.z - busy::kCameraZ)));
    const SDL_Rect rect = Around(Project(p, width, height), side, side);
    if (rect.x + rect.w < 0 || rect.y + rect.h < 0 || static_cast<float>(rect.x) > width ||
        static_cast<float>(rect.y) > height)
      continue;
    frame.world.push_back({Image(glyphs, shapes, Definition(busy::SpriteName(i)), side, side, busy::SpriteFlipped(i)), rect});
  }
  for (int r = 0; r < busy::kRopes; ++r) {
    std::vector<SDL_FPoint> points;
    std::vector<float> widths;
    for (int k = 0; k <= busy::kRopeSegments; ++k) {
      const busy::Point p = busy::RopePoint(r, k);
      const float t = static_cast<float>(k) / static_cast<float>(busy::kRopeSegments);
      points.push_back(Project(p, width, height));
      // The width tapers in world units before projection: halfway along, 0.07 units at 83 pixels
      // each gives about 5.8 pixels.
      widths.push_back((busy::kRopeStartWidth + (busy::kRopeEndWidth - busy::kRopeStartWidth) * t) *
                       PixelsPerUnit(height, p.z - busy::kCameraZ));
    }
    for (std::vector<SDL_Rect>& rows : engine::PolylineRows(points, widths)) frame.ropes.push_back({{}, std::move(rows)});
  }
}

void AddUi(BareFrame& frame, engine::GlyphCache& glyphs, engine::ShapeCache& shapes) {
  // The canvas's reference resolution is twice the window each way.
  constexpr float kScale = static_cast<float>(kWidth) / 1080.0f;
  const engine::SpriteDefinition& sushi = Definition("sushi");
  const engine::SpriteDefinition& tile = Definition("tile");
  for (int i = 0; i < busy::kElements; ++i) {
    const float x = busy::ElementX(i) * kScale;
    const float w = busy::kElementWidth * kScale;
    const float h = busy::kElementHeight * kScale;
    // Element positions count up from the canvas bottom, while screen y counts down from the top.
    // Element 0 has its bottom at 20 pixels and a height of 50, so y = 960 - 20 - 50 = 890.
    const float y = static_cast<float>(kHeight) - busy::ElementY(i) * kScale - h;
    const SDL_Rect rect{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                        static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    // Pushed before its label, so the text is drawn on top. The tile's corner of 24 canvas units
    // becomes 12 pixels.
    frame.ui.push_back({busy::ElementShowsEmoji(i)
                            ? Image(glyphs, shapes, sushi, rect.w, rect.h, false)
                            : Image(glyphs, shapes, tile, rect.w, rect.h, false, 24.0f * kScale),
                        rect});
    engine::TextStyle style;
    style.pixelSize = busy::kLabelFontSize * kScale;
    style.alignment = engine::Alignment::Center;
    const std::vector<engine::TextRun> runs = engine::ParseRichText(
        "Gold " + busy::LabelNumber(i) + " <color=" + busy::kLabelAccent + ">×2</color>");
    for (const engine::TextPiece& piece : engine::LayOutText(glyphs, runs, w, h, style).pieces) {
      const engine::CachedTexture* text = glyphs.Text(piece.text, piece.pixelSize, false, ToBytes(piece.color));
      if (text)
        frame.ui.push_back({text->texture, {static_cast<int>(std::lround(x + piece.x)),
                                            static_cast<int>(std::lround(y + piece.y)), text->width, text->height}});
    }
  }
}

void BM_BusyFrameBareSdl(benchmark::State& state) {
  // Destruction runs in reverse order, so the caches go before the target that owns their
  // renderer, and the SDL system goes last.
  engine::SdlSystem sdl(engine::SdlSystem::Video::Offscreen);
  engine::OffscreenTarget target(kWidth, kHeight);
  SDL_Renderer* renderer = target.renderer();
  engine::TextureCache textures(std::size_t{256} << 20u);
  engine::GlyphCache glyphs(renderer, textures);
  engine::ShapeCache shapes(renderer, textures);

  const float scale = static_cast<float>(state.range(0)) / 100.0f;
  const bool scaled = state.range(0) != 100;
  const int worldWidth = static_cast<int>(std::lround(static_cast<float>(kWidth) * scale));
  const int worldHeight = static_cast<int>(std::lround(static_cast<float>(kHeight) * scale));
  engine::TexturePtr worldTarget;
  if (scaled)
    worldTarget.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, worldWidth, worldHeight));
  BareFrame frame;
  AddWorld(frame, glyphs, shapes, static_cast<float>(worldWidth), static_cast<float>(worldHeight));
  AddUi(frame, glyphs, shapes);

  // The camera's default background.
  const SDL_Color background = ToBytes(engine::Color(0.19f, 0.30f, 0.47f, 1.0f));
  for (auto _ : state) {
    if (scaled) SDL_SetRenderTarget(renderer, worldTarget.get());
    // Set again each frame because the rope fills change the draw colour.
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
    for (const Copy& copy : frame.world) SDL_RenderCopy(renderer, copy.texture, nullptr, &copy.rect);
    // This mode governs fills only; texture copies blend by each texture's own mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (const Fill& fill : frame.ropes) {
      SDL_SetRenderDrawColor(renderer, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
      SDL_RenderFillRects(renderer, fill.rows.data(), static_cast<int>(fill.rows.size()));
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (scaled) {
      // Back to the default target; the null rectangles then stretch the whole small image over
      // all of it.
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_RenderCopy(renderer, worldTarget.get(), nullptr, nullptr);
    }
    for (const Copy& copy : frame.ui) SDL_RenderCopy(renderer, copy.texture, nullptr, &copy.rect);
    benchmark::DoNotOptimize(target.PixelAt(0, 0));
  }
}
BENCHMARK(BM_BusyFrameBareSdl)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
