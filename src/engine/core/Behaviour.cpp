/*
 * Passes a behaviour's enabling and coroutine requests on to the current Runtime and its routine
 * scheduler, keeping only the enabled flag up to date here.
 */
#include "engine/core/Behaviour.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
  if (_enabled == value) return;
  // Stored before the Runtime is told, so the notified code already reads the new value.
  _enabled = value;
  Runtime::Current().OnEnabledChanged(*this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // Both refusals hand back a default-constructed Coroutine, so callers get a value rather than an
  // exception.
  if (!IsAlive() || !gameObject().activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '{}' is inactive", name());
    return {};
  }
  if (gameObject().isBeingDestroyed()) {
    Log::Warning("Coroutine couldn't be started because the game object '{}' is being destroyed", name());
    return {};
  }
  return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) { Runtime::Current().Routines().Stop(coroutine); }

void Behaviour::StopAllCoroutines() { Runtime::Current().Routines().StopAll(*this); }

}  // namespace engine
