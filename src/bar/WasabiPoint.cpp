/*
 * The label and the usability follow the same cook query; without a cook both are off.
 */
#include "bar/WasabiPoint.h"

#include "bar/Cook.h"

namespace game {

bool WasabiPoint::IsInteractable() const { return _cook && _cook->NotEnoughWasabi(); }

void WasabiPoint::OnWasabiChange() {
  if (_label) _label->SetActive(IsInteractable());
}

}  // namespace game
