#pragma once

#include <cstdint>

namespace engine {

/// What a tween does at the end of each loop but the last.
enum class LoopType : std::uint8_t {
  Restart,      ///< jump back to the start and play again
  Yoyo,         ///< play backwards, then forwards again
  Incremental,  ///< continue from the end: each loop adds the whole change once more
};

/// Where in the frame a tween advances.
enum class TweenUpdate : std::uint8_t {
  Normal,  ///< after Update and the coroutines
  Late,    ///< after LateUpdate
  Fixed,   ///< once per fixed step, by the fixed delta time
};

/// How a rotation tween given as Euler angles travels.
enum class RotateMode : std::uint8_t {
  Fast,       ///< the shortest way to the end orientation (never more than half a turn)
  Beyond360,  ///< the Euler angles themselves, so (0, 0, 720) spins twice
};

}  // namespace engine
