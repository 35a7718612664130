/*
 * Keeps references to the member toggles and, when one reports turning on, switches the others off
 * through SetIsOn. This does not loop back, because a toggle reports to its group only when it
 * turns on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
  Ref<Toggle> ref(toggle);
  if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end()) _toggles.push_back(ref);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
  // Empty references are swept out along with the one asked for.
  std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
  // A listener may change the group, so walk a copy.
  const std::vector<Ref<Toggle>> toggles = _toggles;
  for (const Ref<Toggle>& other : toggles)
    if (other && other.Get() != &toggle) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

}  // namespace engine
