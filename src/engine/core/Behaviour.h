#pragma once

#include "engine/core/Component.h"

#include <array>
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

  /// The per-step callbacks, as bits of StepsDeclaredBy.
  enum Step : std::uint8_t { kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2, kStepCount = 3 };
  /// Which of FixedUpdate, Update and LateUpdate T or a class between it and Behaviour
  /// declares (one it cannot name counts as declared). The Runtime calls a behaviour
  /// only for those: the empty defaults of thousands of parts cost a frame dearly.
  template <class T>
  static constexpr std::uint8_t StepsDeclaredBy() {
    using Default = void (Behaviour::*)();
    std::uint8_t steps = 0;
    if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Default>; }) steps |= 1u << kFixedUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::Update), Default>; }) steps |= 1u << kUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Default>; }) steps |= 1u << kLateUpdate;
    return steps;
  }

 protected:
  Behaviour() = default;

 private:
  friend class Runtime;
  friend class GameObject;
  friend class BehaviourList;
  friend class RoutineScheduler;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _activeEnabled = false;
  bool _startQueued = false;
  bool _destroyed = false;  // OnDestroy ran
  std::uint8_t _steps = 0b111;  // bits of the per-step callbacks the class declares
  std::array<std::int32_t, kStepCount> _slots{-1, -1, -1};  // index in the Runtime's list of each step
  std::int32_t _routineCount = 0;
};

}  // namespace engine
