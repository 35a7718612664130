#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

class CustomerSpawner;
class NumberText;

/// The evening timer: a bar running down and a clock counting down to the last arrival.
class EventTimer : public engine::Behaviour {
 public:
  /// Runs for the evening's timetable.
  void StartTimer();
  /// Runs for `seconds`: the bar over seconds + 1, the clock over seconds.
  void StartTimer(float seconds);
  void Hide();

  engine::Ref<CustomerSpawner> _spawner;
  engine::Ref<engine::GameObject> _timer;
  /// A filled image, full at the opening.
  engine::Ref<engine::Image> _slider;
  engine::Ref<NumberText> _text;

 private:
  engine::Tween _sliderTween;
};

}  // namespace game
