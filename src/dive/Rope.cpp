/*
 * Redraws a two-point line between its ends in LateUpdate, and switches its own object on for
 * Fired and off for Idle; any other state leaves it as it was.
 */
#include "dive/Rope.h"

#include "engine/core/GameObject.h"
#include "engine/media/LineRenderer.h"

#include <array>

namespace game {

void Rope::Awake() { _lineRenderer = GetComponent<engine::LineRenderer>(); }

void Rope::LateUpdate() {
  if (!_lineRenderer || !_start || !_end) return;
  const std::array<engine::Vector3, 2> points{_start->position(), _end->position()};
  _lineRenderer->SetPositions(points);
}

void Rope::OnStateChange(SpearState state) {
  if (state == SpearState::Fired) gameObject().SetActive(true);
  if (state == SpearState::Idle) gameObject().SetActive(false);
}

}  // namespace game
