/*
 * Pulses the screen's vignette while oxygen is low. Each oxygen update either clears the effect
 * above the threshold or starts the looping pulse if none is playing.
 */
#include "dive/UIEffects.h"

#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float kLowShare = 0.1f;

}  // namespace

void UIEffects::Awake() {
  if (_effectsVolume) _vignette = &_effectsVolume->vignette();
}

void UIEffects::OnOxygenUpdate(float amount) {
  if (!_vignette || !_player) return;
  if (amount > kLowShare * _player->MaxAmount()) {
    _vignette->SetIntensity(0.0f);
    if (_vignetteTween.IsActive()) _vignetteTween.Kill();
    return;
  }
  // Updates keep coming while oxygen is low; restarting on each would hold the pulse at its first
  // step.
  if (_vignetteTween.IsActive() && _vignetteTween.IsPlaying()) return;
  engine::Vignette* vignette = _vignette;
  auto intensity = [vignette](float to, float duration) {
    return engine::Tweens::To<float>([vignette] { return vignette->intensity(); },
                                     [vignette](float value) { vignette->SetIntensity(value); }, to, duration);
  };
  vignette->SetIntensity(0.35f);
  _vignetteTween = engine::Tweens::NewSequence();
  // Rises from 0.35 to 0.47, then eases to 0.41, in 0.3 s each. The link ends the endless loop
  // with the volume that owns the vignette.
  _vignetteTween.Append(intensity(0.47f, 0.3f)).Append(intensity(0.41f, 0.3f)).SetLoops(-1).SetLink(*_effectsVolume);
}

}  // namespace game
