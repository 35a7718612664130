/*
 * Tells listeners whether the clock is in the chosen phase; Awake raises the present state itself
 * rather than waiting for a change, and OnDestroy ends the subscription.
 */
#include "shell/TimeActivater.h"

#include "engine/core/Ref.h"
#include "shell/InGameTimeManager.h"

namespace game {

void TimeActivater::Awake() {
  _clock = InGameTimeManager::OnGameTimeChanged.Bind(engine::Ref<TimeActivater>(*this), &TimeActivater::OnTimeChanged);
  _onTimeChange.Invoke(InGameTimeManager::GameTime() == _timeToActivate);
}

void TimeActivater::OnDestroy() { _clock.Reset(); }

void TimeActivater::OnTimeChanged(const engine::DateTime& /*date*/, GameTime time) {
  _onTimeChange.Invoke(time == _timeToActivate);
}

}  // namespace game
