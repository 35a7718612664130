#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <type_traits>

namespace engine {

class Collider2D;
struct Collision2D;
class Routine;
class Coroutine;

/// A component with a lifecycle and per-frame callbacks. The Runtime calls, per
/// behaviour: Awake once when its object is first active, OnEnable whenever it becomes
/// enabled and active, Start once before its first Update, Update/LateUpdate every
/// frame and FixedUpdate every fixed step while enabled and active, OnDisable when it
/// stops being enabled and active, OnDestroy once before it is freed (if it woke).
class Behaviour : public Component {
 public:
  /// The per-frame callbacks, as bits: the Runtime calls only those a behaviour's
  /// type defines, so an object of many parts costs nothing for the ones it leaves empty.
  enum FrameCallback : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kEveryFrameCallback = 7 };
  /// The callbacks T defines (an override it hides counts as defined).
  template <class T>
  static constexpr std::uint8_t FrameCallbacksOf();

  bool enabled() const { return _enabled; }
  /// Enabling or disabling an awake behaviour of an active object calls OnEnable/OnDisable at once.
  void SetEnabled(bool value);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return _activeEnabled; }

  /// Starts a game-time coroutine owned by this behaviour: runs it at once up to its
  /// first wait. Stopped when the object is deactivated or destroyed. Refused (with a
  /// warning) when the object is inactive or being destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& coroutine);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contact callbacks, dispatched after the physics step.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

 protected:
  Behaviour() = default;

 private:
  friend class Runtime;
  friend class BehaviourList;
  friend class RoutineScheduler;
  friend class GameObject;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _activeEnabled = false;
  bool _startQueued = false;
  bool _destroyed = false;  // OnDestroy ran
  std::uint8_t _frameCallbacks = kEveryFrameCallback;  // narrowed when added by type
  std::int32_t _slot = -1;   // index in the Runtime's list of running behaviours
  std::int32_t _routineCount = 0;
};

namespace detail {

// Whether T's callback is Behaviour's own empty one. A callback T cannot name from
// here (an override declared non-public) is not.
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; };
template <class T>
concept InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; };
template <class T>
concept InheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; };

}  // namespace detail

template <class T>
constexpr std::uint8_t Behaviour::FrameCallbacksOf() {
  std::uint8_t set = 0;
  if (!detail::InheritsUpdate<T>) set |= kUpdate;
  if (!detail::InheritsFixedUpdate<T>) set |= kFixedUpdate;
  if (!detail::InheritsLateUpdate<T>) set |= kLateUpdate;
  return set;
}

}  // namespace engine
