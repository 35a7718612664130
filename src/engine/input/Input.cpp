/*
 * Keeps input in two layers: the Feed functions write pending state, BeginFrame folds it into the
 * current state, and the read functions see the current state alone. An event fed after BeginFrame
 * therefore stays invisible until the next call. Both layers sit in one process-wide object
 * without locking, so feeding, folding and reading must not overlap across threads.
 */
#include "engine/input/Input.h"

#include "engine/core/ProcessWide.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(Key::Count);

struct ButtonState {
  bool held = false;
  bool down = false;
  bool up = false;
  bool pendingDown = false;  // a press fed since the last frame
  bool pendingUp = false;    // a release fed since the last frame
  bool pendingHeld = false;  // the level after the fed events
};

struct State {
  std::array<ButtonState, kButtons> mouse{};
  std::array<ButtonState, kKeys> keys{};
  Vector2 mousePosition;
  Vector2 pendingMousePosition;
  std::vector<Touch> touches;
  std::vector<Touch> pendingTouches;
};

State gState;
// Replaces both layers together, so no pending event survives a reset.
const ProcessWideReset gReset{[] { gState = State{}; }};

// Compares with the level fed last, so a repeated press report makes no second down edge and a
// release without a press makes no up edge. Edges add up until Fold: a press and release in one
// frame leave both flags set.
void Feed(ButtonState& b, bool down) {
  if (down && !b.pendingHeld) b.pendingDown = true;
  if (!down && b.pendingHeld) b.pendingUp = true;
  b.pendingHeld = down;
}

// Clears the edges but not pendingHeld, so a button kept down reads as held without new events.
// Pressed for frame 1 and released for frame 3, it shows down and held, then held, then up and
// held, then nothing.
void Fold(ButtonState& b) {
  b.down = b.pendingDown;
  b.up = b.pendingUp;
  // A press and release between two frames still shows as held for that one frame.
  b.held = b.pendingHeld || b.down || b.up;
  b.pendingDown = b.pendingUp = false;
}

// Null for a button outside 0 to 2, which the getters turn into false.
const ButtonState* Button(int button) {
  if (button < 0 || button >= kButtons) return nullptr;
  return &gState.mouse[static_cast<std::size_t>(button)];
}

const ButtonState& KeyState(Key key) { return gState.keys[static_cast<std::size_t>(key)]; }

}  // namespace

bool Input::GetMouseButtonDown(int button) { return Button(button) && Button(button)->down; }
bool Input::GetMouseButton(int button) { return Button(button) && Button(button)->held; }
bool Input::GetMouseButtonUp(int button) { return Button(button) && Button(button)->up; }
Vector2 Input::mousePosition() { return gState.mousePosition; }
int Input::touchCount() { return static_cast<int>(gState.touches.size()); }

const Touch& Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) throw std::out_of_range("touch index " + std::to_string(index));
  return gState.touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(Key key) { return KeyState(key).held; }
bool Input::GetKeyDown(Key key) { return KeyState(key).down; }
bool Input::GetKeyUp(Key key) { return KeyState(key).up; }

Vector2 Input::virtualStick() {
  // Opposite keys cancel to 0. Right with Up gives (1, 1), which normalizing scales to about
  // (0.71, 0.71).
  Vector2 direction{(GetKey(Key::Right) ? 1.0f : 0.0f) - (GetKey(Key::Left) ? 1.0f : 0.0f),
                    (GetKey(Key::Up) ? 1.0f : 0.0f) - (GetKey(Key::Down) ? 1.0f : 0.0f)};
  return direction.normalized();
}

void Input::FeedMouseButton(int button, bool down) {
  if (button >= 0 && button < kButtons) Feed(gState.mouse[static_cast<std::size_t>(button)], down);
}

void Input::FeedMousePosition(Vector2 position) { gState.pendingMousePosition = position; }

// Holds one pending entry per finger, overwritten by later events. A Began followed by a Moved
// keeps the phase Began but takes the new position.
void Input::FeedTouch(const Touch& touch) {
  for (Touch& pending : gState.pendingTouches) {
    if (pending.fingerId != touch.fingerId) continue;
    // Keep a begin or end that happened earlier in the same frame visible.
    const TouchPhase phase = (pending.phase == TouchPhase::Began && touch.phase == TouchPhase::Moved) ? TouchPhase::Began : touch.phase;
    pending = touch;
    pending.phase = phase;
    return;
  }
  gState.pendingTouches.push_back(touch);
}

void Input::FeedKey(Key key, bool down) { Feed(gState.keys[static_cast<std::size_t>(key)], down); }

void Input::BeginFrame() {
  for (auto& b : gState.mouse) Fold(b);
  for (auto& k : gState.keys) Fold(k);
  gState.mousePosition = gState.pendingMousePosition;
  // Touches that ended last frame are gone; those still down become stationary
  // unless an event moved them.
  std::vector<Touch> next;
  for (const Touch& t : gState.touches) {
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    Touch still = t;
    still.phase = TouchPhase::Stationary;
    still.deltaPosition = {};
    next.push_back(still);
  }
  for (const Touch& fed : gState.pendingTouches) {
    bool merged = false;
    for (Touch& t : next) {
      if (t.fingerId != fed.fingerId) continue;
      // Saved before the overwrite, so the delta spans the whole frame: moving from x 10 to 25
      // gives 15, whatever delta was fed.
      const Vector2 previous = t.position;
      t = fed;
      t.deltaPosition = fed.position - previous;
      merged = true;
    }
    if (!merged) next.push_back(fed);
  }
  gState.pendingTouches.clear();
  gState.touches = std::move(next);
}

}  // namespace engine
