/*
 * Rasterises a thick line into rows of whole pixels and fills them with SDL rectangles. Outline
 * finds two edge points at each joint, AddRows scans the quad between neighbouring joints, and
 * PolylineRows collects the rows by segment. FillPolyline then draws each segment in one colour.
 * It draws on the batch's renderer directly, so it first flushes the batch to keep the drawing
 * order.
 */
#include "engine/render/Polyline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

float Length(SDL_FPoint p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// The left and right edge points of the line at each of `points`, mitred.
std::vector<std::array<SDL_FPoint, 2>> Outline(std::span<const SDL_FPoint> points, std::span<const float> widths) {
  // Needs at least two points, since the first point takes its normal from the segment after it;
  // PolylineRows checks this.
  const std::size_t count = points.size();
  auto normalOf = [&](std::size_t from, std::size_t to) {
    const SDL_FPoint d{points[to].x - points[from].x, points[to].y - points[from].y};
    const float length = Length(d);
    // Coincident points have no direction; a zero normal avoids dividing by zero.
    return length > 0.0f ? SDL_FPoint{-d.y / length, d.x / length} : SDL_FPoint{0.0f, 0.0f};
  };
  std::vector<std::array<SDL_FPoint, 2>> edges;
  edges.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const SDL_FPoint before = i > 0 ? normalOf(i - 1, i) : normalOf(i, i + 1);
    const SDL_FPoint after = i + 1 < count ? normalOf(i, i + 1) : before;
    SDL_FPoint normal{before.x + after.x, before.y + after.y};
    const float length = Length(normal);
    float scale = 0.5f * widths[i];
    if (length > 0.0f) {
      normal = {normal.x / length, normal.y / length};
      // The cosine of half the turn between the segments. Dividing the half width by it keeps both
      // segments at full width up to the joint: for width 10 and a right angle, 5 / 0.707 gives
      // 7.07. The floor of 0.25 limits sharp turns to twice the width.
      const float cosine = normal.x * after.x + normal.y * after.y;
      scale = std::min(scale / std::max(cosine, 0.25f), 2.0f * widths[i]);
    } else {
      // The two normals cancel when the line doubles straight back, so the joint is cut square to
      // the outgoing segment.
      normal = after;
    }
    edges.push_back({SDL_FPoint{points[i].x + normal.x * scale, points[i].y + normal.y * scale},
                     SDL_FPoint{points[i].x - normal.x * scale, points[i].y - normal.y * scale}});
  }
  return edges;
}

// The rows of pixels whose centres lie inside `quad` (corners in order around it): on
// each row from the leftmost to the rightmost edge crossing, edges counted half-open so
// that quads sharing an edge share no pixel.
void AddRows(const std::array<SDL_FPoint, 4>& quad, std::vector<SDL_Rect>& rows) {
  float top = quad[0].y;
  float bottom = quad[0].y;
  for (const SDL_FPoint& p : quad) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // The first row whose centre is at or below the top; `last` is exclusive by the same rounding. A
  // quad from y 2.6 to 5.0 covers rows 3 and 4.
  const int first = static_cast<int>(std::ceil(top - 0.5f));
  const int last = static_cast<int>(std::ceil(bottom - 0.5f));
  for (int y = first; y < last; ++y) {
    const float center = static_cast<float>(y) + 0.5f;
    float left = 0.0f;
    float right = 0.0f;
    bool crossed = false;
    for (std::size_t i = 0; i < 4; ++i) {
      const SDL_FPoint a = quad[i];
      const SDL_FPoint b = quad[(i + 1) % 4];
      // Edges with both ends on the same side of the row's centre are skipped. This includes
      // horizontal ones, so the division below never meets a zero height.
      if ((a.y <= center) == (b.y <= center)) continue;
      const float x = a.x + (center - a.y) * (b.x - a.x) / (b.y - a.y);
      left = crossed ? std::min(left, x) : x;
      right = crossed ? std::max(right, x) : x;
      crossed = true;
    }
    if (!crossed) continue;
    // A pixel belongs to the row when its centre is at or right of `left` and before `right`: 1.2
    // to 4.5 gives pixels 1, 2 and 3.
    const int x0 = static_cast<int>(std::ceil(left - 0.5f));
    const int x1 = static_cast<int>(std::ceil(right - 0.5f));
    if (x1 > x0) rows.push_back({x0, y, x1 - x0, 1});
  }
}

}  // namespace

std::vector<std::vector<SDL_Rect>> PolylineRows(std::span<const SDL_FPoint> points, std::span<const float> widths) {
  const std::size_t count = std::min(points.size(), widths.size());
  std::vector<std::vector<SDL_Rect>> segments;
  if (count < 2) return segments;
  // Neighbouring quads reuse the same pair of edge points at their joint, so they meet without a
  // gap.
  const std::vector<std::array<SDL_FPoint, 2>> edges = Outline(points.first(count), widths);
  segments.resize(count - 1);
  for (std::size_t i = 0; i + 1 < count; ++i)
    AddRows({edges[i][0], edges[i + 1][0], edges[i + 1][1], edges[i][1]}, segments[i]);
  return segments;
}

void FillPolyline(GeometryBatch& batch, std::span<const SDL_FPoint> points, std::span<const float> widths,
                  std::span<const SDL_Color> colors) {
  const std::size_t count = points.size();
  if (count < 2 || widths.size() < count || colors.size() < count) return;
  batch.Flush();
  SDL_Renderer* renderer = batch.renderer();
  const std::vector<std::vector<SDL_Rect>> segments = PolylineRows(points, widths);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::vector<SDL_Rect>& rows = segments[i];
    if (rows.empty()) continue;
    // Rounds halves up: 10 and 13 give 12.
    auto mean = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a + b + 1) / 2); };
    const SDL_Color color{mean(colors[i].r, colors[i + 1].r), mean(colors[i].g, colors[i + 1].g),
                          mean(colors[i].b, colors[i + 1].b), mean(colors[i].a, colors[i + 1].a)};
    if (color.a == 0) continue;
    // An opaque fill is a plain store; only a translucent one needs blending.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRects(renderer, rows.data(), static_cast<int>(rows.size()));
  }
  // The last segment drawn may have switched blending off, which would affect whatever is drawn
  // next.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
