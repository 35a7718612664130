#include "support/InputInjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <stdexcept>
#include <string>

namespace test {

void InputInjector::Feed(engine::Vector2 at, bool down) {
  if (_pointer == Pointer::Mouse) {
    engine::Input::FeedMousePosition(at);
    if (down != _down) engine::Input::FeedMouseButton(0, down);
  } else if (down || _down) {
    engine::Touch touch;
    touch.fingerId = 0;
    touch.position = at;
    touch.deltaPosition = _down ? at - _at : engine::Vector2::zero;
    touch.phase = !_down ? engine::TouchPhase::Began : (down ? engine::TouchPhase::Moved : engine::TouchPhase::Ended);
    engine::Input::FeedTouch(touch);
  }
  _down = down;
  _at = at;
}

void InputInjector::Frame() { engine::Runtime::Current().Step(_frameSeconds); }

void InputInjector::Press(engine::Vector2 at) {
  Feed(at, true);
  Frame();
}

void InputInjector::MoveTo(engine::Vector2 at) {
  Feed(at, _down);
  Frame();
}

void InputInjector::Release(engine::Vector2 at) {
  Feed(at, false);
  Frame();
}

void InputInjector::Tap(engine::Vector2 at) {
  Press(at);
  Release(at);
}

void InputInjector::Click(std::string_view path) {
  const engine::Vector2 at = CenterOf(path);
  engine::GameObject* element = Find(path);
  engine::GameObject* hit = engine::EventSystem::RaycastTarget(at);
  bool inside = false;
  for (engine::GameObject* o = hit; o && !inside; o = o->parent()) inside = o == element;
  if (!inside)
    throw std::runtime_error("cannot click '" + std::string(path) + "': " +
                             (hit ? "'" + hit->name() + "' is over it" : std::string("nothing there takes the pointer")));
  Tap(at);
}

void InputInjector::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
  Press(from);
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

void InputInjector::KeyDown(engine::Key key) {
  engine::Input::FeedKey(key, true);
  Frame();
}

void InputInjector::KeyUp(engine::Key key) {
  engine::Input::FeedKey(key, false);
  Frame();
}

void InputInjector::KeyPress(engine::Key key) {
  KeyDown(key);
  KeyUp(key);
}

engine::GameObject* InputInjector::Find(std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (engine::Scene* scene : engine::Runtime::Current().LoadedScenes()) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      if (root->name() != rootName) continue;
      if (slash == std::string_view::npos) return root;
      if (engine::Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->gameObject();
    }
  }
  return nullptr;
}

engine::Vector2 InputInjector::CenterOf(std::string_view path) {
  engine::GameObject* element = Find(path);
  if (!element) throw std::runtime_error("no object at '" + std::string(path) + "'");
  if (!element->activeInHierarchy()) throw std::runtime_error("'" + std::string(path) + "' is inactive");
  auto* rect = dynamic_cast<engine::RectTransform*>(&element->transform());
  if (!rect || !rect->rootCanvas()) throw std::runtime_error("'" + std::string(path) + "' is not on a canvas");
  engine::UISystem::Refresh();
  return rect->screenRect().center();
}

}  // namespace test
