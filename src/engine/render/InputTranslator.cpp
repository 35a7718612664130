/*
 * Converts SDL events to engine input, one event at a time. SetSurface supplies the two sizes that
 * scale mouse points from window units to drawable pixels, while touches need only the drawable
 * size. Both have y flipped to point up. The finger table is the only state carried from one event
 * to the next.
 */
#include "engine/render/InputTranslator.h"

#include <algorithm>

namespace engine {

void InputTranslator::SetSurface(PixelSize windowSize, PixelSize drawableSize) {
  // Sizes below 1 are raised to 1 so that WindowToScreen never divides by zero.
  _window = {std::max(1, windowSize.width), std::max(1, windowSize.height)};
  _drawable = {std::max(1, drawableSize.width), std::max(1, drawableSize.height)};
}

Vector2 InputTranslator::WindowToScreen(float x, float y) const {
  const float sx = static_cast<float>(_drawable.width) / static_cast<float>(_window.width);
  const float sy = static_cast<float>(_drawable.height) / static_cast<float>(_window.height);
  // With a window of 800 x 600 and a drawable of 1600 x 1200, the point (100, 50) becomes (200,
  // 1100).
  return {x * sx, static_cast<float>(_drawable.height) - y * sy};
}

std::optional<Key> InputTranslator::MapKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return Key::Right;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_E:
      return Key::E;
    case SDL_SCANCODE_Q:
      return Key::Q;
    case SDL_SCANCODE_F1:
      return Key::F1;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    default:
      return std::nullopt;
  }
}

// Gives a new finger the lowest free slot: with slots 0 and 1 held, lifting the first makes 0 the
// next one handed out. Returns -1 for an unknown finger unless `allocate` is set.
int InputTranslator::FingerSlot(SDL_FingerID finger, bool allocate) {
  if (auto found = _fingers.find(finger); found != _fingers.end()) return found->second;
  if (!allocate) return -1;
  int slot = 0;
  while (std::any_of(_fingers.begin(), _fingers.end(), [slot](const auto& entry) { return entry.second == slot; })) ++slot;
  _fingers.emplace(finger, slot);
  return slot;
}

bool InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      Input::FeedMousePosition(WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Input::FeedMousePosition(WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      // Engine buttons: 0 left, 1 right, 2 middle.
      int button = -1;
      if (event.button.button == SDL_BUTTON_LEFT) button = 0;
      if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
      if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
      // Other buttons report false, though the pointer position has already been fed.
      if (button < 0) return false;
      Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a press may claim a slot, so a move or lift of a finger that was never seen going
      // down is ignored.
      const bool begins = event.type == SDL_FINGERDOWN;
      const int slot = FingerSlot(event.tfinger.fingerId, begins);
      if (slot < 0) return false;
      Touch touch;
      touch.fingerId = slot;
      // SDL gives touch positions as fractions of the window from its top-left: y 0.25 on a
      // drawable 1200 high becomes 900.
      touch.position = {event.tfinger.x * static_cast<float>(_drawable.width),
                        (1.0f - event.tfinger.y) * static_cast<float>(_drawable.height)};
      touch.phase = begins ? TouchPhase::Began : event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
      // The slot is freed only after its number is in the touch, so the Ended event still carries
      // it.
      if (event.type == SDL_FINGERUP) _fingers.erase(event.tfinger.fingerId);
      Input::FeedTouch(touch);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats of a held key count as handled but feed nothing, so one press gives one key-down.
      if (event.key.repeat) return true;
      const std::optional<Key> key = MapKey(event.key.keysym.scancode);
      if (!key) return false;
      Input::FeedKey(*key, event.type == SDL_KEYDOWN);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
