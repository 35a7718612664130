#pragma once

#include <cstdint>

namespace engine {

/// The shape of a tween's progress over its duration. In eases start slowly, Out
/// eases end slowly, InOut eases do both; Back overshoots, Bounce bounces off the end.
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// How far the Back eases swing past their ends by default.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for linear progress `t` in [0, 1]: 0 at t = 0 and 1 at t = 1 for
/// every ease; Back eases leave [0, 1] in between. `overshoot` only affects Back.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
