#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// The frame counter: "{n}FPS" with the whole frames per second of the latest frame,
/// refreshed every half second of real time while the player has it shown (preference
/// "fpsCounterEnabled", shown by default); blank while hidden.
class FPSCounter : public engine::Behaviour {
 public:
  static constexpr float kRefreshSeconds = 0.5f;

  engine::Ref<engine::Text> _text;

  /// "60FPS" for a frame of 1/60 s (rounded to the nearest whole number).
  static std::string CounterText(float unscaledFrameSeconds);
  /// Whether the player has the counter shown.
  static bool Shown();
  static void SetShown(bool shown);

  void Update() override;

 private:
  float _sinceRefresh = kRefreshSeconds;
};

}  // namespace game
