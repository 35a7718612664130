/*
 * Shows or hides its own object by the clock's phase, working it out afresh at start, on enabling
 * and on each change.
 */
#include "shell/TimeEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "shell/InGameTimeManager.h"

namespace game {

bool TimeEnabler::CanActivete() const {
  if (!_canActivete) return false;
  // Inverting flips the match: in the chosen phase, true != true is false and the object hides.
  return (InGameTimeManager::GameTime() == _enableIf) != _invert;
}

void TimeEnabler::Start() {
  _inited = true;
  _clock = InGameTimeManager::OnGameTimeChanged.Bind(engine::Ref<TimeEnabler>(*this), &TimeEnabler::OnTimeChanged);
  Apply();
}

void TimeEnabler::OnEnable() {
  // Until Start has run, the first check is left to it.
  if (_inited) Apply();
}

void TimeEnabler::OnDestroy() { _clock.Reset(); }

void TimeEnabler::OnTimeChanged(const engine::DateTime& /*date*/, GameTime /*time*/) { Apply(); }

void TimeEnabler::Apply() { gameObject().SetActive(CanActivete()); }

}  // namespace game
