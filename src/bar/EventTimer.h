#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"

namespace game {

class CustomerSpawner;
class NumberText;

/// The evening timer: a slider running down and a clock counting down to the last arrival.
class EventTimer : public engine::Behaviour {
 public:
  /// Runs for the evening's timetable.
  void StartTimer();
  /// Runs for `seconds`: the slider over seconds + 1, the clock over seconds.
  void StartTimer(float seconds);
  void Hide();

  engine::Ref<CustomerSpawner> _spawner;
  engine::Ref<engine::GameObject> _timer;
  engine::Ref<engine::Slider> _slider;
  engine::Ref<NumberText> _text;

 private:
  engine::Tween _sliderTween;
};

}  // namespace game
