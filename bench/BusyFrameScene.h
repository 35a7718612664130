#pragma once

#include <cmath>
#include <string>

// The busy frame both render benchmarks draw at the default window size: 300 sprites
// (emoji and shapes over several depths), 3 ropes, 60 UI elements with labels, seen by
// a perspective camera at z = -10 with a 60 degree field of view.
namespace busy {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr float kCameraZ = -10.0f;
inline constexpr float kFieldOfView = 60.0f;

inline constexpr const char* kSpriteTable =
    R"({"sprites": {"fish": {"emoji": "🐟"}, "crab": {"emoji": "🦀"}, "sushi": {"emoji": "🍣"},
                    "bubble": {"shape": "circle", "color": "#CCEEFF"},
                    "tile": {"shape": "roundedRect", "color": "#446688"},
                    "ring": {"shape": "ring", "color": "#FFFFFF"}}})";

inline constexpr int kSprites = 300;
inline constexpr float kSpriteSize = 1.2f;
inline constexpr const char* kSpriteNames[] = {"fish", "crab", "sushi", "bubble", "tile", "ring"};

struct Point {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline Point SpritePosition(int i) {
  const float t = static_cast<float>(i);
  return {std::sin(t * 1.7f) * 4.0f, std::cos(t * 0.9f) * 7.0f, static_cast<float>(i % 4) * 3.0f};
}
inline const char* SpriteName(int i) { return kSpriteNames[i % 6]; }
inline bool SpriteFlipped(int i) { return i % 2 == 0; }

inline constexpr int kRopes = 3;
inline constexpr int kRopeSegments = 32;
inline constexpr float kRopeStartWidth = 0.1f;
inline constexpr float kRopeEndWidth = 0.04f;

inline Point RopePoint(int rope, int k) {
  return {-4.0f + 0.25f * static_cast<float>(k),
          static_cast<float>(rope) * 2.0f - 2.0f + std::sin(static_cast<float>(k) * 0.5f), 0.0f};
}

// UI elements in canvas units (reference 1080 x 1920), from the canvas's bottom-left.
inline constexpr int kElements = 60;
inline constexpr float kElementWidth = 230.0f;
inline constexpr float kElementHeight = 100.0f;
inline constexpr float kLabelFontSize = 30.0f;
inline constexpr const char* kLabelAccent = "#FFD24A";

inline float ElementX(int i) { return 40.0f + static_cast<float>(i % 4) * 250.0f; }
inline float ElementY(int i) { return 40.0f + static_cast<float>(i / 4) * 120.0f; }
// Every third element shows the sushi emoji stretched over it; the others a sliced tile.
inline bool ElementShowsEmoji(int i) { return i % 3 == 0; }
inline std::string LabelNumber(int i) { return std::to_string(i * 37); }

}  // namespace busy
