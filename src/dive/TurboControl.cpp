/*
 * Passes the held state to the movement and the tank together; disabling counts as a release, so
 * turbo doesn't stay on when the control disappears mid-hold.
 */
#include "dive/TurboControl.h"

namespace game {

void TurboControl::SetTurbo(bool on) {
  if (_movement) on ? _movement->SwitchTurboOn() : _movement->SwitchTurboOff();
  if (_tank) _tank->Turbo = on;
}

void TurboControl::OnPointerDown(const engine::PointerEventData& /*eventData*/) { SetTurbo(true); }

void TurboControl::OnPointerUp(const engine::PointerEventData& /*eventData*/) { SetTurbo(false); }

void TurboControl::OnDisable() { SetTurbo(false); }

}  // namespace game
