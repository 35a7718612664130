#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace game {

/// Counts rapid repeats of an event ("x3"): each Add pops the label bigger and
/// brighter up to `_max`; after `_comboTime` seconds without one the count starts over.
class ComboText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _text;
  /// The combo at which the look is fullest.
  int _max = 4;
  /// Colour by fullness 0..1.
  engine::Gradient _gradient;
  /// x: scale at fullness 0, y: scale at fullness 1.
  engine::Vector2 _scale{1.0f, 1.5f};
  /// Seconds a combo lasts after its last repeat.
  float _comboTime = 5.0f;

  /// One more repeat: shows "x<combo>" and restarts the combo's timer.
  void Add();

  std::uint32_t CurrentCombo() const { return _currentCombo; }
  /// Seconds of game time left before the combo starts over.
  float CurrentTimer() const { return _currentTimer; }

  void Awake() override;
  void Update() override;

 private:
  std::uint32_t _currentCombo = 0;
  float _currentTimer = 0.0f;
};

}  // namespace game
