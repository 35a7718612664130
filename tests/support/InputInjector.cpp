/*
 * Turns pointer actions into engine input, one frame per event. Press, MoveTo and Release all go
 * through Feed(), which compares the new state with the remembered one to choose the event, then
 * steps the current runtime, so a Runtime must exist before the first call. Click() refuses an
 * element that a real pointer could not reach.
 */
#include "support/InputInjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <stdexcept>

namespace test {
namespace {

void Frame(double seconds) { engine::Runtime::Current().Step(seconds); }

}  // namespace

InputInjector::InputInjector(Pointer pointer, double frameSeconds)
    : _pointer(pointer), _frameSeconds(frameSeconds), _playback([frameSeconds] { Frame(frameSeconds); }, frameSeconds) {}

void InputInjector::Feed(engine::Vector2 at, bool down) {
  if (_pointer == Pointer::Mouse) {
    engine::Input::FeedMousePosition(at);
    // The button is fed on a change alone, so moving while held is no second press.
    if (down != _down) engine::Input::FeedMouseButton(0, down);
  } else if (down || _down) {
    engine::Touch touch;
    touch.fingerId = 0;
    touch.position = at;
    touch.deltaPosition = _down ? at - _at : engine::Vector2::zero;
    // Press, MoveTo, Release gives Began, Moved, Ended. An idle finger that moves feeds no touch
    // at all, though the frame still runs.
    touch.phase = !_down ? engine::TouchPhase::Began : (down ? engine::TouchPhase::Moved : engine::TouchPhase::Ended);
    engine::Input::FeedTouch(touch);
  }
  _down = down;
  _at = at;
  Frame(_frameSeconds);
}

void InputInjector::Press(engine::Vector2 at) { Feed(at, true); }
void InputInjector::MoveTo(engine::Vector2 at) { Feed(at, _down); }
void InputInjector::Release(engine::Vector2 at) { Feed(at, false); }

void InputInjector::Tap(engine::Vector2 at) {
  Press(at);
  Release(at);
}

void InputInjector::Click(std::string_view path) {
  engine::GameObject* element = Find(path);
  if (!element) throw std::runtime_error("no object at '" + std::string(path) + "'");
  Click(*element);
}

void InputInjector::Click(const engine::GameObject& element) {
  const engine::Vector2 at = CenterOf(element);
  engine::GameObject* hit = engine::EventSystem::RaycastTarget(at);
  bool inside = false;
  // Walks up from the hit object, so a hit on a child, such as a button's label, counts as the
  // element. With no hit the loop is skipped.
  for (const engine::GameObject* o = hit; o && !inside; o = o->parent()) inside = o == &element;
  if (!inside)
    throw std::runtime_error("cannot click '" + PathOf(element) + "': " +
                             (hit ? "'" + PathOf(*hit) + "' is over it" : std::string("nothing there takes the pointer")));
  Tap(at);
}

void InputInjector::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
  Press(from);
  // The last step lands on the end point: with 8 steps the fractions are 1/8 to 8/8, and the drag
  // takes 10 frames with press and release.
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

engine::Vector2 InputInjector::CenterOf(std::string_view path) {
  engine::GameObject* element = Find(path);
  if (!element) throw std::runtime_error("no object at '" + std::string(path) + "'");
  return CenterOf(*element);
}

engine::Vector2 InputInjector::CenterOf(const engine::GameObject& element) {
  if (!element.IsAlive() || !element.activeInHierarchy())
    throw std::runtime_error("'" + PathOf(element) + "' is not shown");
  auto* rect = dynamic_cast<engine::RectTransform*>(&element.transform());
  if (!rect || !rect->rootCanvas()) throw std::runtime_error("'" + PathOf(element) + "' is not on a canvas");
  // Brings the layout up to date, since the rectangle may have changed after the last frame.
  engine::UISystem::Refresh();
  return rect->screenRect().center();
}

std::string InputInjector::PathOf(const engine::GameObject& element) {
  std::string path = element.name();
  for (const engine::GameObject* o = element.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

}  // namespace test
