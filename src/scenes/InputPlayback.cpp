/*
 * Turns a player's actions into engine input and steps the game frame by frame so that it can
 * react. The two Find methods search the object trees of the loaded scenes; the object they return
 * can go to TapObject or Hold, which aim at the centre of its rectangle. A gesture feeds the
 * pointer or button state first and runs a frame after each change, so a press and its release
 * fall in different frames. Nothing runs in the background: time moves on only while one of these
 * calls runs `_frame`.
 */
#include "scenes/InputPlayback.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace game {
namespace {

// The size of the layout that points are given in. LayoutToScreen scales by the ratio of the real
// screen to it.
constexpr float kLayoutWidth = 540.0f;
constexpr float kLayoutHeight = 960.0f;

// An object without a RectTransform has no rectangle and yields a default Vector2.
engine::Vector2 CentreOf(const engine::GameObject& object) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
  if (!rect) return {};
  const engine::Rect bounds = rect->screenRect();
  return {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
}

// Climbs from `object` to its root. A null `object` gives false, so a raycast that hits nothing
// never counts as hitting the target.
bool IsAncestorOrSelf(const engine::GameObject& ancestor, const engine::GameObject* object) {
  for (; object; object = object->parent())
    if (object == &ancestor) return true;
  return false;
}

bool FadedOut(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (const auto* group = o->GetComponent<engine::CanvasGroup>(); group && group->alpha() <= 0.0f) return true;
  return false;
}

// Goes depth first, a parent's texts before its children's. An inactive object cuts off its whole
// subtree.
void CollectTexts(const engine::GameObject& object, std::vector<engine::Text*>& out) {
  if (!object.activeInHierarchy()) return;
  for (engine::Text* text : object.GetComponents<engine::Text>()) out.push_back(text);
  for (const auto& child : object.children())
    if (child->IsAlive()) CollectTexts(*child, out);
}

}  // namespace

InputPlayback::InputPlayback(std::function<void()> frame, double frameSeconds)
    : _frame(std::move(frame)), _frameSeconds(frameSeconds) {}

engine::GameObject* InputPlayback::FindByText(std::string_view text) {
  // A scene loaded this frame has not been laid out yet.
  engine::UISystem::Refresh();
  std::vector<engine::Text*> texts;
  for (engine::Scene* scene : engine::Runtime::Current().LoadedScenes())
    for (engine::GameObject* root : scene->GetRootGameObjects()) CollectTexts(*root, texts);
  // Candidates are tried in scene and tree order, and the first to pass every check wins. A
  // covered or disabled one is passed over, so a second element with the same text can still be
  // found.
  for (engine::Text* label : texts) {
    if (label->text() != text || !label->isActiveAndEnabled()) continue;
    engine::GameObject& owner = label->gameObject();
    // The label may be a child of its control, as on a button, so the control is looked for
    // upwards and is what gets returned.
    auto* control = owner.GetComponentInParent<engine::Selectable>();
    if (!control || !control->IsInteractable() || FadedOut(owner)) continue;
    engine::GameObject& target = control->gameObject();
    // Top-most: nothing else (a dimmer, another panel) takes the pointer at its centre.
    if (!IsAncestorOrSelf(target, engine::EventSystem::RaycastTarget(CentreOf(target)))) continue;
    return &target;
  }
  return nullptr;
}

engine::GameObject* InputPlayback::FindByPath(std::string_view path) {
  std::vector<std::string_view> parts;
  // The `<=` makes even an empty path yield one empty part, so parts.front() is valid below.
  // "Canvas/DiveButton" gives two parts, and "A/" gives "A" and an empty one.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  for (engine::Scene* scene : engine::Runtime::Current().LoadedScenes()) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      if (!root->IsAlive() || root->name() != parts.front()) continue;
      engine::GameObject* current = root;
      // Goes down one level per part and takes the first live child of that name. When a part has
      // no match, `current` turns null and the search moves on to the next root.
      for (std::size_t i = 1; current && i < parts.size(); ++i) {
        engine::GameObject* next = nullptr;
        for (const auto& child : current->children())
          if (child->IsAlive() && child->name() == parts[i]) {
            next = child.get();
            break;
          }
        current = next;
      }
      if (current) return current;
    }
  }
  return nullptr;
}

engine::Vector2 InputPlayback::LayoutToScreen(engine::Vector2 layoutPoint) {
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // Y is flipped because the layout counts down from the top and the screen up from the bottom. On
  // a 1080x1920 screen the layout point (270, 240) becomes (540, 1440).
  return {layoutPoint.x * width / kLayoutWidth, height - layoutPoint.y * height / kLayoutHeight};
}

std::optional<engine::Key> InputPlayback::KeyNamed(std::string_view sdlName) {
  // Several names share one key, so W and Up are the same key to the game. Names must match
  // exactly, including case.
  static constexpr std::pair<std::string_view, engine::Key> kKeys[]{
      {"Up", engine::Key::Up},
      {"Down", engine::Key::Down},
      {"Left", engine::Key::Left},
      {"Right", engine::Key::Right},
      {"W", engine::Key::Up},
      {"S", engine::Key::Down},
      {"A", engine::Key::Left},
      {"D", engine::Key::Right},
      {"Escape", engine::Key::Escape},
      {"Space", engine::Key::Space},
      {"Return", engine::Key::Enter},
      {"Keypad Enter", engine::Key::Enter},
      {"AC Back", engine::Key::Escape},
      {"Left Shift", engine::Key::Shift},
      {"Right Shift", engine::Key::Shift},
      {"E", engine::Key::E},
      {"Q", engine::Key::Q},
      {"F1", engine::Key::F1},
      {"Tab", engine::Key::Tab},
  };
  for (const auto& [name, key] : kKeys)
    if (name == sdlName) return key;
  return std::nullopt;
}

void InputPlayback::Tap(engine::Vector2 screenPoint) {
  // The position goes in before the button, so the press happens at the new point and not at the
  // previous one.
  engine::Input::FeedMousePosition(screenPoint);
  engine::Input::FeedMouseButton(0, true);
  _frame();
  engine::Input::FeedMouseButton(0, false);
  _frame();
}

void InputPlayback::TapObject(const engine::GameObject& object) { Tap(CentreOf(object)); }

void InputPlayback::Hold(const engine::GameObject& object, double seconds) {
  engine::Input::FeedMousePosition(CentreOf(object));
  engine::Input::FeedMouseButton(0, true);
  _frame();
  // The press frame has already run when the wait starts, so it comes on top of `seconds`. The
  // pointer stays where the centre was at the press, even if the object moves.
  Wait(seconds);
  engine::Input::FeedMouseButton(0, false);
  _frame();
}

void InputPlayback::Drag(engine::Vector2 from, engine::Vector2 to, double seconds) {
  engine::Input::FeedMousePosition(from);
  engine::Input::FeedMouseButton(0, true);
  _frame();
  // The duration is turned into a number of frames: 0.5 s at 0.02 s a frame makes 25 moves. At
  // least one move is made, so a drag of 0 s still reaches `to` before the release.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / _frameSeconds)));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    engine::Input::FeedMousePosition(from + (to - from) * t);
    _frame();
  }
  engine::Input::FeedMouseButton(0, false);
  _frame();
}

void InputPlayback::KeyDown(engine::Key key) {
  engine::Input::FeedKey(key, true);
  _frame();
}

void InputPlayback::KeyUp(engine::Key key) {
  engine::Input::FeedKey(key, false);
  _frame();
}

void InputPlayback::KeyPress(engine::Key key) {
  KeyDown(key);
  KeyUp(key);
}

void InputPlayback::Wait(double seconds) {
  // With nothing to wait for (0 s) the loop below runs no frame.
  const double gameEnd = engine::Time::timeAsDouble() + seconds;
  const double realEnd = engine::Time::unscaledTimeAsDouble() + seconds * 10.0 + _frameSeconds;
  // The half frame absorbs rounding: with 0.1 s frames, a wait of 0.3 s ends after the third frame
  // even if the clock then reads 0.2999. With game time stopped, a wait of 2 s ends after about 20
  // s of unscaled time.
  while (engine::Time::timeAsDouble() + _frameSeconds * 0.5 < gameEnd && engine::Time::unscaledTimeAsDouble() < realEnd)
    _frame();
}

}  // namespace game
