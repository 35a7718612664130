/*
 * Stores the points of a line and hands them out in world space, going through the transform only
 * when they are kept as local points.
 */
#include "engine/media/LineRenderer.h"

#include "engine/core/Transform.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) throw std::out_of_range(fmt::format("line point {} of {}", index, count));
}

}  // namespace

// The negative count is raised to 0 before the cast, since -1 as a std::size_t would be a huge
// size.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  CheckIndex(index, positionCount());
  _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index, positionCount());
  return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  _positions.assign(positions.begin(), positions.end());
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return _positions;
  std::vector<Vector3> world;
  world.reserve(_positions.size());
  // The result is a copy made with the transform's current pose, so it must be fetched again after
  // the object moves.
  const Transform& t = transform();
  for (const Vector3& local : _positions) world.push_back(t.TransformPoint(local));
  return world;
}

}  // namespace engine
