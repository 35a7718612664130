#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off control flipped by a click; its graphic (the check mark) is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  /// Raised with the new state whenever it changes, by code or by a click.
  Event<bool> onValueChanged;
  /// Enabled exactly while the toggle is on.
  Ref<Graphic> graphic;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return _group.Get(); }
  /// Joins `group` (nullptr: leaves its group); a toggle that is on turns the others off.
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnDestroy() override;
  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  void Set(bool value, bool notify);

  bool _isOn = true;
  Ref<ToggleGroup> _group;
};

}  // namespace engine
