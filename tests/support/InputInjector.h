#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "scenes/InputPlayback.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace test {

/// Plays a player's input into the running game through engine::Input, a frame per
/// event, so UI routing, the game's pointer readers and key handlers see exactly what
/// the app feeds them (taps, drags and keys go through game::InputPlayback, which the
/// game driver and --input-script use too). Positions are screen pixels (origin
/// bottom-left). Elements are found by object path: a root's name, then child names
/// ("Canvas/Shop/BuyButton").
class InputInjector {
 public:
  /// What the pointer is: the mouse (the desktop game) or finger 0 (a phone).
  enum class Pointer { Mouse, Finger };

  explicit InputInjector(Pointer pointer = Pointer::Mouse, double frameSeconds = 1.0 / 60.0);

  /// Puts the pointer down at `at`, then runs a frame.
  void Press(engine::Vector2 at);
  /// Moves the pointer to `at` (held or not), then runs a frame.
  void MoveTo(engine::Vector2 at);
  /// Lifts the pointer at `at`, then runs a frame.
  void Release(engine::Vector2 at);
  /// Press and release at `at`.
  void Tap(engine::Vector2 at);
  /// Taps the centre of the element at `path`, as a player would. Throws
  /// std::runtime_error when it is missing or not shown, or when another element
  /// would take the tap (covered, or nothing there takes pointers).
  void Click(std::string_view path);
  /// Click() for an element in hand (rows of a list that share one name).
  void Click(const engine::GameObject& element);
  /// Presses at `from`, moves to `to` over `steps` frames and releases there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8);
  void KeyDown(engine::Key key) { _playback.KeyDown(key); }
  void KeyUp(engine::Key key) { _playback.KeyUp(key); }
  /// Key down, then up, a frame each.
  void KeyPress(engine::Key key) { _playback.KeyPress(key); }

  /// The live object at `path` in the loaded scenes (active scene first), or nullptr.
  static engine::GameObject* Find(std::string_view path) { return game::InputPlayback::FindByPath(path); }
  /// The screen-pixel centre of the UI element at `path`, laid out as it would draw;
  /// throws std::runtime_error when there is no such element on the screen.
  static engine::Vector2 CenterOf(std::string_view path);
  static engine::Vector2 CenterOf(const engine::GameObject& element);
  /// "Root/Child/Element" for a scene object.
  static std::string PathOf(const engine::GameObject& element);

 private:
  void Feed(engine::Vector2 at, bool down);

  Pointer _pointer;
  double _frameSeconds;
  game::InputPlayback _playback;
  bool _down = false;
  engine::Vector2 _at;
};

}  // namespace test
