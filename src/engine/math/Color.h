#pragma once

#include "engine/math/Mathf.h"

namespace engine {

/// A linear RGBA colour, each channel nominally 0..1 (values outside are kept, so
/// colours can be scaled and summed; conversion to bytes clamps).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  /// Transparent black, like `clear`.
  constexpr Color() = default;
  constexpr Color(float rValue, float gValue, float bValue, float aValue = 1.0f)
      : r(rValue), g(gValue), b(bValue), a(aValue) {}

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  /// (0, 0, 1); the HTML name "blue" is the same.
  static const Color blue;
  /// The engine's warm yellow (1, 0.92, 0.016); the HTML name "yellow" is (1, 1, 0).
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  /// Transparent black.
  static const Color clear;

  /// Two colours compare equal when the squared distance between them, alpha
  /// included, is below this.
  static constexpr float kEqualSqrEpsilon = 1e-10f;

  /// `from` to `to` channel by channel, alpha included; `t` clamped to [0, 1].
  static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                 from.a + (to.a - from.a) * t);
  }

  /// This colour with alpha replaced.
  constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }

  friend constexpr Color operator+(Color x, Color y) { return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a); }
  friend constexpr Color operator-(Color x, Color y) { return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a); }
  /// Channel-wise product (tinting).
  friend constexpr Color operator*(Color x, Color y) { return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a); }
  /// Scales all four channels, alpha included.
  friend constexpr Color operator*(Color c, float s) { return Color(c.r * s, c.g * s, c.b * s, c.a * s); }
  friend constexpr Color operator*(float s, Color c) { return c * s; }
  friend constexpr Color operator/(Color c, float s) { return Color(c.r / s, c.g / s, c.b / s, c.a / s); }
  /// Approximate, as the engine compares colours (see kEqualSqrEpsilon).
  friend constexpr bool operator==(Color x, Color y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kEqualSqrEpsilon;
  }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
