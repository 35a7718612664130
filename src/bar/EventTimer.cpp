/*
 * Runs the evening countdown, a bar and a number, and keeps the bar's tween so that a restart or a
 * hide can stop it. Spawner, panel, bar and number are each optional and skipped when unset.
 */
#include "bar/EventTimer.h"

#include "bar/CustomerSpawner.h"
#include "engine/tween/Tweens.h"
#include "ui/NumberText.h"

namespace game {

void EventTimer::StartTimer() {
  if (_spawner) StartTimer(_spawner->EventTime());
}

void EventTimer::StartTimer(float seconds) {
  // Stopped before a new tween starts, so that two never drive the same fill amount.
  _sliderTween.Kill();
  if (_timer) _timer->SetActive(true);
  if (_slider) {
    _slider->SetFillAmount(1.0f);
    _sliderTween = engine::Tweens::ToMember(*_slider, &engine::Image::fillAmount, &engine::Image::SetFillAmount, 0.0f,
                                            seconds + 1.0f)
                       .SetEase(engine::Ease::Linear);
  }
  if (_text) _text->AnimateNumber(0.0f, seconds, seconds);
}

void EventTimer::Hide() {
  _sliderTween.Kill();
  if (_timer) _timer->SetActive(false);
}

}  // namespace game
