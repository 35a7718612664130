#pragma once

namespace engine {

/// A size in whole pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

}  // namespace engine
