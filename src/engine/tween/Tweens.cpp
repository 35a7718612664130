/*
 * Builds tweens from short calls and hands them to the TweenManager singleton, which returns the
 * id each handle is made from. A plain shortcut wraps a property's getter and setter in closures
 * and passes them to To, which makes a ValueDriver and registers it through Make. A shake goes
 * through MakeShake, which registers a ShakeDriver over a ShakePath. The transform shortcuts name
 * the transform as target, and the calls at the end (Kill, Pause and the like) look tweens up by
 * that target. The closures hold a plain pointer, so nothing here keeps a transform alive.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/ShakeDriver.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenManager.h"

namespace engine {

float Tweens::timeScale = 1.0f;
Ease Tweens::defaultEase = Ease::OutQuad;

namespace {

using detail::TweenManager;
using detail::TweenNode;

// One axis of a vector property: the other axes are read again on every write, so
// tweens of different axes of one transform run side by side.
template <class Get, class Set>
Tween Axis(Transform& transform, Get get, Set set, int axis, float to, float duration) {
  // The closures outlive this call, so they copy a pointer instead of referring to the parameter.
  Transform* t = &transform;
  // Returns a reference, so the same helper serves for reading and for writing. Axis 0 is x, 1 is
  // y and any other number is z.
  auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
  return Tweens::To<float>(
             [t, get, component] {
               // The helper takes a non-const reference, so the result needs a local to bind to.
               Vector3 v = (t->*get)();
               return component(v);
             },
             [t, get, set, component](float value) {
               // With a current value of (1, 2, 3), axis 1 and a new value of 5, this writes (1,
               // 5, 3).
               Vector3 v = (t->*get)();
               component(v) = value;
               (t->*set)(v);
             },
             to, duration)
      .SetTarget(transform);
}

// Tweens the orientation as a quaternion. The driver keeps the rotation from start to end and
// slerps along it, so the Euler angles in between need not change evenly.
template <class Get, class Set>
Tween Rotation(Transform& transform, Get get, Set set, Quaternion to, float duration) {
  Transform* t = &transform;
  return Tweens::To<Quaternion>([t, get] { return (t->*get)(); }, [t, set](Quaternion q) { (t->*set)(q); }, to,
                                duration)
      .SetTarget(transform);
}

// Tweens the three angles as plain numbers, which keeps whole turns: from 0 to 720 degrees the
// value passes 360 at the halfway point and turns twice. The start is whatever angles the getter
// reports, so the distance travelled depends on how the transform expresses its current rotation.
template <class Get, class Set>
Tween EulerRotation(Transform& transform, Get get, Set set, Vector3 to, float duration) {
  Transform* t = &transform;
  return Tweens::To<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }, to, duration)
      .SetTarget(transform);
}

// The common route of all shakes. It registers with the manager itself because Make is private to
// Tweens and out of reach for a free function. It sets no target, since it knows only a getter and
// a setter; callers that have a transform add it.
template <class V>
Tween MakeShake(std::function<V()> getter, std::function<void(V)> setter, float duration, Vector3 strength,
                int vibrato, float randomness, bool snapping, bool fadeOut) {
  // Takes the same duration as the tween below, so that path and tween end together.
  detail::ShakePath path(duration, strength, vibrato, randomness, fadeOut);
  const detail::TweenId id = TweenManager::Instance().Create(
      TweenNode::Kind::Tween,
      std::make_unique<detail::ShakeDriver<V>>(std::move(getter), std::move(setter), std::move(path), snapping),
      duration);
  // The path already carries the rhythm; an ease would bunch the turns.
  return Tween(id).SetEase(Ease::Linear);
}

Vector3 Uniform(float strength) { return Vector3(strength, strength, strength); }

}  // namespace

// Takes ownership of the driver and passes it on to the manager. The driver may be null for a
// tween that writes no value, as in DelayedCall.
Tween Tweens::Make(std::unique_ptr<detail::TweenDriver> driver, float duration) {
  return Tween(TweenManager::Instance().Create(TweenNode::Kind::Tween, std::move(driver), duration));
}

// The getter returns a constant, so the start is `from` whenever the tween begins. From 2 to 6, a
// progress of 0.25 hands 3 to onValue. No target is set, so Kill by object finds this tween only
// if the caller adds one.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

// A tween without a driver whose duration is the delay: no value is written, and the callback
// hangs on its completion. No target is set, so a callback that uses an object needs SetTarget
// before Kill on that object can stop it.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
  return Make(nullptr, delay).SetEase(Ease::Linear).SetUpdate(unscaled).OnComplete(std::move(callback));
}

// Starts with no driver and a duration of 0, as it has no steps yet.
Sequence Tweens::NewSequence() {
  return Sequence(TweenManager::Instance().Create(TweenNode::Kind::Sequence, nullptr, 0));
}

// Writes all three axes on each update, so running it beside MoveX on the same transform makes
// both write x. Use the single-axis versions for movements that overlap.
Tween Tweens::Move(Transform& transform, Vector3 to, float duration) {
  Transform* t = &transform;
  return To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration)
      .SetTarget(transform);
}

Tween Tweens::MoveX(Transform& transform, float to, float duration) {
  return Axis(transform, &Transform::position, &Transform::SetPosition, 0, to, duration);
}

Tween Tweens::MoveY(Transform& transform, float to, float duration) {
  return Axis(transform, &Transform::position, &Transform::SetPosition, 1, to, duration);
}

Tween Tweens::MoveZ(Transform& transform, float to, float duration) {
  return Axis(transform, &Transform::position, &Transform::SetPosition, 2, to, duration);
}

// The end is relative to the parent, so a parent that moves meanwhile carries the result along,
// whereas Move heads for a fixed world point.
Tween Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
  Transform* t = &transform;
  return To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration)
      .SetTarget(transform);
}

Tween Tweens::LocalMoveX(Transform& transform, float to, float duration) {
  return Axis(transform, &Transform::localPosition, &Transform::SetLocalPosition, 0, to, duration);
}

Tween Tweens::LocalMoveY(Transform& transform, float to, float duration) {
  return Axis(transform, &Transform::localPosition, &Transform::SetLocalPosition, 1, to, duration);
}

Tween Tweens::LocalMoveZ(Transform& transform, float to, float duration) {
  return Axis(transform, &Transform::localPosition, &Transform::SetLocalPosition, 2, to, duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
  Transform* t = &transform;
  return To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration)
      .SetTarget(transform);
}

// Picks the Vector3 overload, which also sets the target.
Tween Tweens::Scale(Transform& transform, float to, float duration) { return Scale(transform, Uniform(to), duration); }

Tween Tweens::Rotate(Transform& transform, Vector3 toDegrees, float duration, RotateMode mode) {
  // Only Beyond360 goes through Euler angles; any other mode takes the quaternion route below.
  if (mode == RotateMode::Beyond360)
    return EulerRotation(transform, &Transform::eulerAngles, &Transform::SetEulerAngles, toDegrees, duration);
  // A quaternion holds just the final orientation, so full turns are lost here: 370 degrees about
  // one axis ends up as 10.
  return Rotation(transform, &Transform::rotation, &Transform::SetRotation, Quaternion::Euler(toDegrees), duration);
}

Tween Tweens::Rotate(Transform& transform, Quaternion to, float duration) {
  return Rotation(transform, &Transform::rotation, &Transform::SetRotation, to, duration);
}

// Makes the same choice as Rotate, but reads and writes the rotation relative to the parent.
Tween Tweens::LocalRotate(Transform& transform, Vector3 toDegrees, float duration, RotateMode mode) {
  if (mode == RotateMode::Beyond360)
    return EulerRotation(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, toDegrees,
                         duration);
  return Rotation(transform, &Transform::localRotation, &Transform::SetLocalRotation, Quaternion::Euler(toDegrees),
                  duration);
}

Tween Tweens::LocalRotate(Transform& transform, Quaternion to, float duration) {
  return Rotation(transform, &Transform::localRotation, &Transform::SetLocalRotation, to, duration);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  Transform* t = &transform;
  return MakeShake<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, duration,
                            strength, vibrato, randomness, snapping, fadeOut)
      .SetTarget(transform);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  return ShakePosition(transform, duration, Uniform(strength), vibrato, randomness, snapping, fadeOut);
}

// Snapping is fixed to false: rounding to whole units would flatten a strength of 0.2 around a
// scale of 1 to no change at all.
Tween Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
  Transform* t = &transform;
  return MakeShake<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, duration,
                            strength, vibrato, randomness, false, fadeOut)
      .SetTarget(transform);
}

Tween Tweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
  return ShakeScale(transform, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

// The strength stays a vector of degrees although the driven value is a quaternion; ShakeDriver is
// instantiated for Quaternion to bridge the two.
Tween Tweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
  Transform* t = &transform;
  return MakeShake<Quaternion>([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                               duration, strength, vibrato, randomness, false, fadeOut)
      .SetTarget(transform);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  return ShakeRotation(transform, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

// Sets no target, unlike the transform shakes. If the closures reach an object, chain SetTarget so
// that Kill can find the shake.
Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
  return MakeShake<Vector3>(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, snapping,
                            fadeOut);
}

int Tweens::Kill(const Object& target, bool complete) { return TweenManager::Instance().KillTarget(target, complete); }

int Tweens::Complete(const Object& target) { return TweenManager::Instance().CompleteTarget(target); }

// Pause and Play share one manager call and differ only in the flag.
int Tweens::Pause(const Object& target) { return TweenManager::Instance().SetPlayingTarget(target, false); }

int Tweens::Play(const Object& target) { return TweenManager::Instance().SetPlayingTarget(target, true); }

bool Tweens::IsTweening(const Object& target) { return TweenManager::Instance().IsTweening(target); }

void Tweens::KillAll(bool complete) { TweenManager::Instance().KillAll(complete); }

}  // namespace engine
