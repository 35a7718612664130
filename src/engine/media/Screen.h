#pragma once

namespace engine {

/// The drawable area the cameras and the canvas map onto, in pixels. The app sets it
/// from the window (and again on every resize); tests set what they need. Each new
/// Runtime puts back the portrait phone default of 1080 x 1920 at 96 dpi.
class Screen {
 public:
  static int width();
  static int height();
  /// Dots per inch of the display, for sizes that must stay physical (drag thresholds).
  static float dpi();

  /// Sizes below one pixel are raised to one so that aspects stay finite.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace engine
