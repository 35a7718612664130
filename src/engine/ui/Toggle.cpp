/*
 * Clicks and code both end in Set, which stores the state, lets the group turn the others off, and
 * only then raises this toggle's event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  // Done before the early return, so setting the current state again still brings the graphic in
  // line.
  if (graphic) graphic->SetEnabled(value);
  if (value == _isOn) return;
  _isOn = value;
  if (_isOn && _group) _group->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (_group) _group->Unregister(*this);
  _group = group;
  if (!group) return;
  group->Register(*this);
  if (_isOn) group->NotifyToggleOn(*this);
}

void Toggle::OnEnable() {
  if (graphic) graphic->SetEnabled(_isOn);
}

void Toggle::OnDestroy() {
  if (_group) _group->Unregister(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  // Without allowSwitchOff, a click cannot turn off a grouped toggle that is on.
  if (_isOn && _group && !_group->allowSwitchOff) return;
  SetIsOn(!_isOn);
}

}  // namespace engine
