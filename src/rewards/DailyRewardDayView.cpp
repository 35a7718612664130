/*
 * Pushes a tile's state into its widgets, skipping unset references; Claimed() and Current() read
 * the active flags back.
 */
#include "rewards/DailyRewardDayView.h"

namespace game {

void DailyRewardDayView::Render(int day, bool claimed, bool current) {
  if (_dayNumber) _dayNumber->UpdateNumber(day);
  if (_claimedMarker) _claimedMarker->SetActive(claimed);
  if (_currentOutline) _currentOutline->SetActive(current);
}

}  // namespace game
