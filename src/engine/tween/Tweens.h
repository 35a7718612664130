#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueDriver.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Transform;

/// The tweening library's entry points. Every tween starts playing at once and
/// advances with the frame (after Update, by default with scaled time); durations
/// are in seconds. Transform shortcuts name the transform as their target, so
/// `Tweens::Kill(transform)` stops them; other modules add their own shortcuts with
/// ToMember, ToField or ToAlpha, which name the animated object the same way.
class Tweens {
 public:
  /// The library's own time scale, on top of the engine's; scaled tweens only.
  static float timeScale;
  /// The ease of new tweens (sequences start Linear); OutQuad unless changed.
  static Ease defaultEase;

  /// Tweens any value from what `getter` reads when the tween starts to `end`,
  /// writing through `setter`. Name a target (SetTarget) if the setter reaches an object.
  template <TweenValue V>
  static Tween To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                  V end, float duration) {
    return Make(std::make_unique<detail::ValueDriver<V>>(std::move(getter), std::move(setter), end), duration);
  }

  /// Tweens a property of `target` through member functions (or callables taking
  /// `T&`), with `target` as the tween's target: the base of one-line shortcuts, e.g.
  /// `Tweens::ToMember(slider, &Slider::value, &Slider::SetValue, 1.0f, 0.5f)`.
  template <class T, class Get, class Set, class V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>>
    requires std::is_base_of_v<Object, T> && TweenValue<V>
  static Tween ToMember(T& target, Get getter, Set setter, std::type_identity_t<V> end, float duration) {
    T* object = &target;
    return To<V>([object, getter] { return static_cast<V>(std::invoke(getter, *object)); },
                 [object, setter](V value) { std::invoke(setter, *object, value); }, end, duration)
        .SetTarget(target);
  }

  /// Tweens a public field of `target`, e.g. `Tweens::ToField(group, &CanvasGroup::alpha, 0.0f, 0.3f)`.
  template <class T, TweenValue V>
    requires std::is_base_of_v<Object, T>
  static Tween ToField(T& target, V T::*field, std::type_identity_t<V> end, float duration) {
    return ToMember(target, field, [field](T& object, V value) { object.*field = value; }, end, duration);
  }

  /// Tweens only the alpha of a colour property of `target` (fades).
  template <class T, class Get, class Set>
    requires std::is_base_of_v<Object, T>
  static Tween ToAlpha(T& target, Get getColor, Set setColor, float alpha, float duration) {
    return ToMember(
        target, [getColor](T& object) { return static_cast<Color>(std::invoke(getColor, object)).a; },
        [getColor, setColor](T& object, float value) {
          Color color = std::invoke(getColor, object);
          color.a = value;
          std::invoke(setColor, object, color);
        },
        alpha, duration);
  }

  /// A value of its own from `from` to `to`, handed to `onValue` on every update.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
  /// Calls `callback` after `delay` seconds (on the library's clock unless unscaled).
  static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);
  /// An empty sequence; add its steps before the next update starts it.
  static Sequence NewSequence();

  /// World position.
  static Tween Move(Transform& transform, Vector3 to, float duration);
  static Tween MoveX(Transform& transform, float to, float duration);
  static Tween MoveY(Transform& transform, float to, float duration);
  static Tween MoveZ(Transform& transform, float to, float duration);
  static Tween LocalMove(Transform& transform, Vector3 to, float duration);
  static Tween LocalMoveX(Transform& transform, float to, float duration);
  static Tween LocalMoveY(Transform& transform, float to, float duration);
  static Tween LocalMoveZ(Transform& transform, float to, float duration);
  /// Local scale.
  static Tween Scale(Transform& transform, Vector3 to, float duration);
  /// Local scale, the same on every axis.
  static Tween Scale(Transform& transform, float to, float duration);
  /// World rotation to Euler angles in degrees.
  static Tween Rotate(Transform& transform, Vector3 toDegrees, float duration, RotateMode mode = RotateMode::Fast);
  /// World rotation, the shortest way.
  static Tween Rotate(Transform& transform, Quaternion to, float duration);
  static Tween LocalRotate(Transform& transform, Vector3 toDegrees, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& transform, Quaternion to, float duration);

  /// Shakes the local position within `strength` on each axis, `vibrato` turns per
  /// second, each turn away from the last by 180 degrees give or take `randomness`
  /// (0..180), rounding to whole units when snapping, shrinking towards the end when
  /// fading out; ends where it started.
  static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
  /// ShakePosition with the same strength on all three axes.
  static Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
  /// Shakes the local scale (strength in scale units).
  static Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeScale(Transform& transform, float duration, float strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
  /// Shakes the local rotation (strength in degrees about each axis).
  static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  /// Shakes any vector value around what `getter` reads when the shake starts.
  static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                     Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                     bool fadeOut = true);

  /// Kills every tween whose target is `target` (completing top-level ones first when
  /// asked); steps of a sequence stop there while the sequence runs on. Returns how many.
  static int Kill(const Object& target, bool complete = false);
  /// Completes the top-level tweens of `target`; returns how many.
  static int Complete(const Object& target);
  /// Pauses the top-level tweens of `target`; returns how many were playing.
  static int Pause(const Object& target);
  /// Resumes the top-level tweens of `target`; returns how many were paused.
  static int Play(const Object& target);
  /// Whether a tween with this target is playing.
  static bool IsTweening(const Object& target);
  /// Kills every tween there is.
  static void KillAll(bool complete = false);

 private:
  static Tween Make(std::unique_ptr<detail::TweenDriver> driver, float duration);
};

}  // namespace engine
