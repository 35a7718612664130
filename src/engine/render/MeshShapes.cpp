/*
 * Turns rectangles and oriented frames into coloured vertices and texture coordinates, and appends
 * them to the caller's GeometryBatch. Plain and textured quads go through QuadFrame::At, which
 * places a corner from the frame's centre and half edges. Radial fills and nine slices work from
 * the rectangle directly. AddShapeQuad clears the batch's texture, while the other shapes use
 * whichever texture the caller has set before the call.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

}  // namespace

QuadFrame QuadFrame::FromRect(const SDL_FRect& rect) {
  // `up` points to smaller y because y grows downwards. A rect at (10, 20) of 40 x 20 gives centre
  // (30, 30), right (20, 0) and up (0, -10), so At(-1, 1) is its top left corner (10, 20).
  return {{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, {rect.w * 0.5f, 0.0f}, {0.0f, -rect.h * 0.5f}};
}

void AddShapeQuad(GeometryBatch& batch, const QuadFrame& frame, SDL_Color color) {
  // The batch stays untextured afterwards, so a textured shape that follows must have its texture
  // set again.
  batch.SetTexture(nullptr);
  const SDL_FPoint corners[4] = {frame.At(-1, 1), frame.At(1, 1), frame.At(1, -1), frame.At(-1, -1)};
  const SDL_FPoint uvs[4] = {};
  batch.AddQuad(corners, color, uvs);
}

void AddTexturedQuad(GeometryBatch& batch, const QuadFrame& frame, SDL_Color color, UvRect uv, bool flipX,
                     bool flipY) {
  // Mirroring swaps texture coordinates and leaves the corners alone, so the order of the vertices
  // stays the same.
  if (flipX) std::swap(uv.u0, uv.u1);
  if (flipY) std::swap(uv.v0, uv.v1);
  const SDL_FPoint corners[4] = {frame.At(-1, 1), frame.At(1, 1), frame.At(1, -1), frame.At(-1, -1)};
  const SDL_FPoint uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  batch.AddQuad(corners, color, uvs);
}

namespace {

// Indexed by origin: bottom, right, top, left. Right is 0.75 because the turn runs clockwise from
// the bottom, passing left at 0.25 and top at 0.5.
constexpr std::array<float, 4> kOriginTurns{0.0f, 0.75f, 0.5f, 0.25f};

// A direction on screen (y down) at `turn`, measured clockwise from straight down.
SDL_FPoint TurnDirection(float turn) { return {-std::sin(kTwoPi * turn), std::cos(kTwoPi * turn)}; }

}  // namespace

void AddRadialFill(GeometryBatch& batch, const SDL_FRect& rect, int origin, bool clockwise, float amount,
                   SDL_Color color, UvRect uv) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return;
  // Angles measured clockwise on screen from straight down (origin 0), in turns.
  // Going clockwise from the bottom the edges come in the order bottom, left, top, right.
  const float start = kOriginTurns[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
  const SDL_FPoint center{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
  // The nearer of the vertical and horizontal edges stops the ray. In a 40 x 20 rect at turn 0.125
  // the limits are 28.3 and 14.1, so the point lies 10 left of and 10 below the centre.
  auto pointAt = [&](float turn) {
    const auto [dx, dy] = TurnDirection(turn);
    // Out from the centre to the rectangle's edge.
    const float scale = std::min(dx != 0.0f ? (rect.w * 0.5f) / std::abs(dx) : 1e9f,
                                 dy != 0.0f ? (rect.h * 0.5f) / std::abs(dy) : 1e9f);
    return SDL_FPoint{center.x + dx * scale, center.y + dy * scale};
  };
  auto uvOf = [&](SDL_FPoint p) {
    return SDL_FPoint{uv.u0 + (uv.u1 - uv.u0) * (p.x - rect.x) / rect.w, uv.v0 + (uv.v1 - uv.v0) * (p.y - rect.y) / rect.h};
  };
  // The pie's outline runs along the edges, so it must pass through every corner it sweeps.
  std::vector<float> turns{0.0f, amount};
  for (const auto& [cx, cy] : std::array<std::pair<float, float>, 4>{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}}) {
    // The inverse of TurnDirection: in a square the bottom left corner comes out at turn 0.125.
    const float cornerTurn = std::atan2(-cx * rect.w, cy * rect.h) / kTwoPi;
    float relative = (clockwise ? cornerTurn - start : start - cornerTurn);
    // Wraps into one turn, so a corner just behind the start counts as nearly a full sweep away.
    // From the bottom going clockwise, a square's bottom right corner moves from -0.125 to 0.875.
    relative -= std::floor(relative);
    if (relative > 0.0f && relative < amount) turns.push_back(relative);
  }
  std::sort(turns.begin(), turns.end());
  // A fan around the centre: each outline point after the first closes a triangle with the one
  // before it, so the turns must be sorted.
  const int hub = batch.AddVertex(center, color, uvOf(center));
  int previous = -1;
  for (float turn : turns) {
    const float signedTurn = start + (clockwise ? turn : -turn);
    const SDL_FPoint p = pointAt(signedTurn);
    const int current = batch.AddVertex(p, color, uvOf(p));
    if (previous >= 0) batch.AddTriangle(hub, previous, current);
    previous = current;
  }
}

void AddNineSlice(GeometryBatch& batch, const SDL_FRect& rect, SDL_Color color, float borderFraction,
                  float borderPixels) {
  // Capped at half of each side so that opposite corners never overlap. A rect 10 pixels wide with
  // borders of 8 gets borders of 5 and a middle column of no width.
  const float border = std::min({borderPixels, rect.w * 0.5f, rect.h * 0.5f});
  const std::array<float, 4> xs{rect.x, rect.x + border, rect.x + rect.w - border, rect.x + rect.w};
  const std::array<float, 4> ys{rect.y, rect.y + border, rect.y + rect.h - border, rect.y + rect.h};
  const std::array<float, 4> us{0.0f, borderFraction, 1.0f - borderFraction, 1.0f};
  for (std::size_t row = 0; row < 3; ++row)
    for (std::size_t column = 0; column < 3; ++column) {
      const SDL_FPoint corners[4] = {{xs[column], ys[row]}, {xs[column + 1], ys[row]}, {xs[column + 1], ys[row + 1]},
                                     {xs[column], ys[row + 1]}};
      const SDL_FPoint uvs[4] = {{us[column], us[row]}, {us[column + 1], us[row]}, {us[column + 1], us[row + 1]},
                                 {us[column], us[row + 1]}};
      batch.AddQuad(corners, color, uvs);
    }
}

}  // namespace engine
