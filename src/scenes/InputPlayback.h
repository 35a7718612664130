#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Plays the game as a player would, for the game driver of the tests and for
/// `reefbar --input-script`: taps, holds and drags with the mouse as the finger, keys,
/// and waits in game seconds. Elements are found by the exact text they show or by
/// their object path ("Canvas/DiveButton"). Every frame runs through `frame`, which
/// steps the Runtime by `frameSeconds` (and draws, in a window).
class InputPlayback {
 public:
  InputPlayback(std::function<void()> frame, double frameSeconds);

  /// The top-most visible, interactable element showing exactly `text`, or null.
  static engine::GameObject* FindByText(std::string_view text);
  /// The live object at `path` ("Root/Child/Grandchild") in the loaded scenes, or null.
  static engine::GameObject* FindByPath(std::string_view path);
  /// A point of the 540x960 window layout (origin top-left) in screen pixels.
  static engine::Vector2 LayoutToScreen(engine::Vector2 layoutPoint);
  /// The key an SDL key name means to the game ("Escape", "Return", "Space", "Up", ...).
  static std::optional<engine::Key> KeyNamed(std::string_view sdlName);

  /// Presses and releases at `screenPoint` (pixels, origin bottom-left): two frames.
  void Tap(engine::Vector2 screenPoint);
  /// Taps the centre of `object`'s rectangle.
  void TapObject(const engine::GameObject& object);
  /// Presses on `object`'s centre, keeps it down for `seconds` of game time, releases.
  void Hold(const engine::GameObject& object, double seconds);
  /// Presses at `from`, moves to `to` over `seconds`, releases (screen pixels).
  void Drag(engine::Vector2 from, engine::Vector2 to, double seconds);
  void KeyDown(engine::Key key);
  void KeyUp(engine::Key key);
  /// Down, a frame, up, a frame.
  void KeyPress(engine::Key key);
  /// Runs frames until `seconds` of game time have passed (while the game is paused,
  /// at most ten times that in real time, so a wait always ends).
  void Wait(double seconds);
  /// Runs one frame.
  void Frame() { _frame(); }

 private:
  std::function<void()> _frame;
  double _frameSeconds;
};

}  // namespace game
