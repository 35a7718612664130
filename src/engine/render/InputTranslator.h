#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/render/PixelSize.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

namespace engine {

/// Turns SDL's mouse, touch and keyboard events into engine::Input feeds, in screen
/// pixels of the drawable (origin bottom-left, y up). Plain logic over SDL_Event
/// values, so scripted events test it without a window.
class InputTranslator {
 public:
  /// Window units and drawable pixels, to map mouse positions; call again on each resize.
  void SetSurface(PixelSize windowSize, PixelSize drawableSize);
  /// Feeds `event` to engine::Input; returns false for events that are not input.
  bool Translate(const SDL_Event& event);
  /// The engine key for a physical key (arrows, WASD by position, Escape and the
  /// platform back key, Space, Enter), or nothing for keys the game does not read.
  static std::optional<Key> MapKey(SDL_Scancode scancode);
  /// A point in window units as screen pixels.
  Vector2 WindowToScreen(float x, float y) const;

 private:
  int FingerSlot(SDL_FingerID finger, bool allocate);

  PixelSize _window{1, 1};
  PixelSize _drawable{1, 1};
  // Engine finger ids are small and reused, as phones hand them out.
  std::map<SDL_FingerID, int> _fingers;
};

}  // namespace engine
