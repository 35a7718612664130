#pragma once

#include "engine/core/Component.h"

#include <cstdint>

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
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _activeEnabled = false;
  bool _startQueued = false;
  bool _destroyed = false;  // OnDestroy ran
  std::int32_t _slot = -1;   // index in the Runtime's list of running behaviours
  std::int32_t _routineCount = 0;
};

}  // namespace engine
