/*
 * Drives the cook's hands with a looping tween sequence and plays the station's sounds. Awake
 * records the hands' rest positions, which StartCooking builds its offsets on and PlayerIdle
 * returns to, so it must run before either. Sounds have their own start and stop calls, apart from
 * the motion.
 */
#include "bar/CookAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace game {

void CookAnimations::Awake() {
  if (_leftTarget) _leftRest = _leftTarget->localPosition();
  if (_rightTarget) _rightRest = _rightTarget->localPosition();
}

void CookAnimations::Start() { PlayerIdle(); }

void CookAnimations::StartCooking() {
  if (_rig) _rig->SetWeight(1.0f);
  _cooking.Kill();
  if (!_leftTarget || !_rightTarget) return;
  engine::Transform& left = *_leftTarget;
  engine::Transform& right = *_rightTarget;
  right.SetLocalPosition(_rightRest);
  left.SetLocalPosition(_leftRest);
  // Drawn once per StartCooking, so the loop repeats the same count. Four chops take 1.6 s and the
  // rest of the cycle 2.0 s, 3.6 s in all.
  const int chops = engine::Random::Range(4, 6);
  _cooking = engine::Tweens::NewSequence();
  _cooking.SetLink(gameObject());
  for (int i = 0; i < chops; ++i) {
    _cooking.Append(engine::Tweens::LocalMoveY(right, _rightRest.y + 0.3f, 0.2f));
    _cooking.Append(engine::Tweens::LocalMoveY(right, _rightRest.y, 0.2f));
  }
  _cooking.AppendInterval(0.4f);
  _cooking.Append(engine::Tweens::LocalMoveX(right, _rightRest.x - 0.5f, 0.3f));
  _cooking.Append(engine::Tweens::LocalMoveX(right, _rightRest.x, 0.3f));
  _cooking.AppendInterval(0.4f);
  _cooking.Append(engine::Tweens::LocalMoveX(right, _rightRest.x + 0.3f, 0.3f));
  // Join starts this with the move just appended, so both hands move at once.
  _cooking.Join(engine::Tweens::LocalMoveX(left, _leftRest.x + 0.5f, 0.3f));
  _cooking.Append(engine::Tweens::LocalMoveX(right, _rightRest.x, 0.3f));
  _cooking.Join(engine::Tweens::LocalMoveX(left, _leftRest.x, 0.3f));
  _cooking.SetLoops(-1);
}

void CookAnimations::PlayerIdle() {
  if (_rig) _rig->SetWeight(0.0f);
  // Killed before the hands are reset, or a running tween would move them off rest again.
  _cooking.Kill();
  // Without the rig's pull the hands hang where the pose puts them.
  if (_leftTarget) _leftTarget->SetLocalPosition(_leftRest);
  if (_rightTarget) _rightTarget->SetLocalPosition(_rightRest);
}

void CookAnimations::StartCookingSounds() {
  if (!_source || !_cookingSound) return;
  _source->loop = true;
  // A repeated start lets the clip play on instead of jumping back to its beginning.
  if (_source->isClipPlaying() && _source->clip() == _cookingSound) return;
  _source->SetClip(_cookingSound);
  _source->Play();
}

void CookAnimations::StopCookingSounds() {
  if (_source) _source->Stop();
}

void CookAnimations::OnReady() {
  if (_onReadySource && _onReadySound) _onReadySource->PlayOneShot(*_onReadySound);
}

}  // namespace game
