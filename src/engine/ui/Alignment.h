#pragma once

namespace engine {

/// One of nine positions in a rectangle: where text sits, or where a layout group
/// puts the block of its children when they do not fill it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// 0 for the left column, 0.5 for the middle, 1 for the right.
constexpr float HorizontalFraction(Alignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }
/// 0 for the top row, 0.5 for the middle, 1 for the bottom.
constexpr float VerticalFractionFromTop(Alignment alignment) { return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }

}  // namespace engine
