#include "dive/HardFishQTE.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

// The tap button's invitation: a quick scale shake, the shadow off, another shake, on again.
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;

}  // namespace

void HardFishQTE::StartQTE(const Fish& fish) {
  StopBlinking();
  _events._onQTEStart.Invoke(fish);
  _value = kStartValue;
  _time = 0.0f;
  _running = true;
  StartBlinking();
}

void HardFishQTE::AddToValue(float value) {
  if (!_running) return;
  // No clamping: leaving 0..100 is what ends the duel, and 100 ends it at once.
  _value += value;
  if (Over()) Finish();
}

void HardFishQTE::Update() {
  if (!_running) return;
  const float dt = engine::Time::deltaTime();
  _value -= dt * _decreasingSpeed;
  _time += dt;
  _events._onValueChange.Invoke(_value / kFullValue);
  if (Over()) Finish();
}

void HardFishQTE::OnDisable() {
  // A duel cut short by the scene going away ends nothing: the gun goes with it.
  _running = false;
  StopBlinking();
}

bool HardFishQTE::Over() const { return _value <= 0.0f || _value >= kFullValue || _time >= _maxTime; }

void HardFishQTE::Finish() {
  _running = false;
  StopBlinking();
  if (_value >= _winTreshold) {
    _events._onWin.Invoke();
  } else {
    _events._onLose.Invoke();
  }
}

void HardFishQTE::StartBlinking() {
  engine::GameObject* shadow = _shadow.Get();
  if (!shadow) return;
  _shadowScale = shadow->transform().localScale();
  engine::Ref<engine::GameObject> target = shadow;
  _buttonSequence = engine::Tweens::NewSequence();
  _buttonSequence
      .Append(engine::Tweens::ShakeScale(shadow->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                         kShakeRandomness))
      .AppendCallback([target] {
        if (target) target->SetActive(false);
      })
      .Append(engine::Tweens::ShakeScale(shadow->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                         kShakeRandomness))
      .AppendCallback([target] {
        if (target) target->SetActive(true);
      });
  _buttonSequence.SetLoops(-1).SetLink(*shadow);
}

void HardFishQTE::StopBlinking() {
  if (_buttonSequence) _buttonSequence.Kill();
  _buttonSequence = {};
  if (engine::GameObject* shadow = _shadow.Get()) {
    shadow->transform().SetLocalScale(_shadowScale);
    shadow->SetActive(true);
  }
}

}  // namespace game
