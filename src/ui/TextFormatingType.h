#pragma once

namespace game {

/// How a number label writes its value.
enum class TextFormatingType {
  Number = 0,
  /// The value is a count of seconds, written as a clock.
  Clock = 1,
};

}  // namespace game
