#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// Helpers for layer masks: bit n of a mask stands for GameObject layer n (0..31).
struct LayerMask {
  /// Every layer.
  static constexpr int kEverything = -1;
  static constexpr int kNothing = 0;

  /// The mask with the bits of `layers` set.
  static constexpr int Of(std::initializer_list<int> layers) {
    std::uint32_t bits = 0;
    for (int layer : layers) bits |= Bit(layer);
    return static_cast<int>(bits);
  }
  static constexpr bool Contains(int mask, int layer) { return (static_cast<std::uint32_t>(mask) & Bit(layer)) != 0; }
  /// The single bit of `layer`; 0 for a layer outside 0..31.
  static constexpr std::uint32_t Bit(int layer) {
    return layer >= 0 && layer < 32 ? std::uint32_t{1} << static_cast<unsigned>(layer) : 0u;
  }
};

}  // namespace engine
