#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/NumberText.h"

namespace game {

/// One day tile of the daily reward panel: its number, a mark once claimed, and an
/// outline on the current day.
class DailyRewardDayView : public engine::Behaviour {
 public:
  engine::Ref<NumberText> _dayNumber;
  engine::Ref<engine::GameObject> _claimedMarker;
  engine::Ref<engine::GameObject> _currentOutline;

  /// Shows day `day` (1-based).
  void Render(int day, bool claimed, bool current);
  bool Claimed() const { return _claimedMarker && _claimedMarker->activeSelf(); }
  bool Current() const { return _currentOutline && _currentOutline->activeSelf(); }
};

}  // namespace game
