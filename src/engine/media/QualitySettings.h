#pragma once

namespace engine {

/// The graphics settings the player chooses: the render scale (the fraction of the
/// window's resolution the world is drawn at before it is stretched to fit) and the
/// frame rate the app's loop aims for. Back to their defaults with each new Runtime.
class QualitySettings {
 public:
  /// The default render scale: full resolution.
  static constexpr float kDefaultRenderScale = 1.0f;
  static constexpr float kMinRenderScale = 0.1f;
  static constexpr float kMaxRenderScale = 2.0f;
  /// Asks the app for its own default (the display's refresh rate).
  static constexpr int kPlatformFrameRate = -1;

  static float renderScale();
  /// Clamped to kMinRenderScale..kMaxRenderScale.
  static void SetRenderScale(float scale);

  /// Frames per second the app's loop aims for, or kPlatformFrameRate.
  static int targetFrameRate();
  /// Zero and negative values mean kPlatformFrameRate.
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
