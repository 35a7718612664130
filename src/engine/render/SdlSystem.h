#pragma once

namespace engine {

/// Keeps SDL (video and events) and SDL2_ttf started while it lives (SDL2_image needs
/// no start for writing PNGs).
/// Several may live at once: SDL counts its users.
class SdlSystem {
 public:
  enum class Video {
    Display,    ///< the platform's own video driver, for a window
    Offscreen,  ///< no display needed: software surfaces only (headless runs, tests)
  };
  /// Throws std::runtime_error with SDL's reason when a library does not start.
  explicit SdlSystem(Video video);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  /// True when the environment names a display (DISPLAY or WAYLAND_DISPLAY on Linux).
  static bool DisplayNamed();
  /// True when SDL2_ttf draws colour glyphs (2.0.18 and later), as the emoji need.
  static bool TtfDrawsColour();
};

}  // namespace engine
