#pragma once

#include <cstdint>

namespace engine::detail {

/// Names a slot of the tween pool; the generation tells a reused slot from the tween
/// a stale handle once named.
struct TweenId {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::uint32_t index = kNone;
  std::uint32_t generation = 0;
};

}  // namespace engine::detail
