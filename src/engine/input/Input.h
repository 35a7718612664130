#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in screen pixels (origin bottom-left).
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

/// Keys the game reads; the app maps its keyboard onto them.
/// Shift, E, Q and F1 are the dive's turbo, use, aim and key-help keys.
enum class Key { Up, Down, Left, Right, Escape, Space, Enter, Shift, E, Q, F1, Tab, Count };

/// The input state of the current frame. The app (or a test) feeds raw events at
/// any time; the Runtime folds them into this frame's state at step 3 of the frame,
/// so "went down this frame" holds for exactly one frame.
class Input {
 public:
  // Read side (game code).
  /// Mouse button `button` went down this frame (0 = left).
  static bool GetMouseButtonDown(int button);
  /// Mouse button `button` is held (also true in the frames it went down or up).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();
  /// The touch at `index` this frame; throws std::out_of_range.
  static const Touch& GetTouch(int index);
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// Arrow keys / WASD as a stick direction of length 0 or 1 (desktop play).
  static Vector2 virtualStick();

  // Feed side (the app or tests); events take effect at the next frame start.
  static void FeedMouseButton(int button, bool down);
  static void FeedMousePosition(Vector2 position);
  static void FeedTouch(const Touch& touch);
  static void FeedKey(Key key, bool down);

  /// Folds the events fed since the last frame into this frame's state (the Runtime calls it).
  static void BeginFrame();
};

}  // namespace engine
