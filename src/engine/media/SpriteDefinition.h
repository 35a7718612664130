#pragma once

#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {

/// The plain shapes a sprite can be drawn as instead of an emoji.
enum class SpriteShape { Rect, RoundedRect, Circle, Ring };

/// One entry of the sprite table: how the renderer draws a sprite name.
struct SpriteDefinition {
  enum class Kind { Emoji, Shape };

  std::string name;
  Kind kind = Kind::Emoji;
  /// The emoji as UTF-8 text, as the font renderer takes it; empty for a shape.
  std::string emoji;
  /// The emoji's code points in order (several for joined or modified emoji).
  std::vector<char32_t> codePoints;
  /// The shape drawn, for Kind::Shape.
  SpriteShape shape = SpriteShape::Rect;
  /// The emoji's tint (white leaves it as drawn) or the shape's fill.
  Color color = Color::white;
  /// Mirrors the emoji left to right (most face left; the game wants some facing right).
  bool flipX = false;
};

}  // namespace engine
