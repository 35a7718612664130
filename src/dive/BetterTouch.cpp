/*
 * Merges mouse and touch input into one record held by the scene's registered instance. Both
 * static readers refresh before answering, so their result does not depend on whether Update has
 * run yet. Without an instance they report a default touch and no contact.
 */
#include "dive/BetterTouch.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace game {

namespace {

engine::Ref<BetterTouch> gInstance;
const engine::ProcessWideReset gReset{[] { gInstance = nullptr; }};

}  // namespace

engine::Touch BetterTouch::CurrentTouch() {
  if (!gInstance) return {};
  gInstance->Refresh();
  return gInstance->_currentTouch;
}

bool BetterTouch::IsTouching() {
  if (!gInstance) return false;
  gInstance->Refresh();
  return gInstance->_isTouching;
}

void BetterTouch::Awake() { gInstance = this; }

void BetterTouch::Update() { Refresh(); }

void BetterTouch::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void BetterTouch::Refresh() {
  // Later calls in the same frame return here, so all readers of a frame see one result.
  if (_frame == engine::Time::frameCount()) return;
  _frame = engine::Time::frameCount();
  const bool pressed = engine::Input::GetMouseButtonDown(0);
  const bool released = engine::Input::GetMouseButtonUp(0);
  // Excludes the press and release frames, so a frame in the middle of a drag reads as Moved.
  const bool held = engine::Input::GetMouseButton(0) && !pressed && !released;
  const bool touching = pressed || held || released || engine::Input::touchCount() > 0;
  if (touching) {
    engine::Touch touch;
    touch.position = engine::Input::mousePosition();
    // When press and release fall in the same frame, Began wins.
    touch.phase = pressed ? engine::TouchPhase::Began
                          : (released ? engine::TouchPhase::Ended : engine::TouchPhase::Moved);
    // Replaces the whole mouse record, phase included.
    if (engine::Input::touchCount() > 0) touch = engine::Input::GetTouch(0);
    _currentTouch = touch;
  }
  _isTouching = touching;
}

}  // namespace game
