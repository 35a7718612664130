#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/media/AudioMixer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

/// The settings screen: sound and music levels, graphics preset, frame rate and the
/// frame counter, each stored in its preference key (or, for the preset, the record).
/// The static loaders apply the stored settings at boot.
class SettingsApp : public engine::Behaviour {
 public:
  /// Levels in decibels, also the mixer's parameter names.
  static constexpr std::string_view kSoundsKey = "SoundsVolume";
  static constexpr std::string_view kMusicKey = "MusicVolume";
  static constexpr std::string_view kUIKey = "UIVolume";
  static constexpr float kDefaultSounds = 0.0f;
  static constexpr float kDefaultMusic = -10.0f;
  static constexpr float kDefaultUI = -5.0f;
  /// Index into kFrameRates.
  static constexpr std::string_view kFrameRateKey = "target_framerate";
  static constexpr std::array<int, 4> kFrameRates{30, 60, 120, 240};

  engine::Ref<engine::Slider> _soundsSlider;
  engine::Ref<engine::Slider> _musicSlider;
  /// One option per GraphicsSettingsPreset, in order.
  engine::Ref<engine::Dropdown> _graphicsList;
  engine::Ref<engine::Toggle> _fpsCounterToggle;
  /// One button per entry of kFrameRates.
  std::vector<engine::Ref<engine::Button>> _frameRateButtons;

  /// Sets the three mixer levels from their preferences and the frame rate from
  /// kFrameRateKey (the boot, before the first scene).
  static void LoadSettings(engine::AudioMixer& mixer);
  /// Render scale from the record's graphics preset, frame rate from kFrameRateKey,
  /// then saves the record (once the record is loaded).
  static void LoadGraphics();
  /// The frame rate of a stored index; an index outside kFrameRates reads as the first.
  static int FrameRate(std::int32_t index);
  /// Slider positions (0..1) of stored levels.
  static float SoundsSliderValue(float soundsDecibels);
  static float MusicSliderValue(float musicDecibels);
  /// Levels of slider positions.
  static float SoundsFromSlider(float value);
  static float UIFromSlider(float value);
  static float MusicFromSlider(float value);

  void OnEnable() override;
  void OnDisable() override;

  /// Bound to the sounds slider: the sound effects and interface levels.
  void SetSounds(float value);
  /// Bound to the music slider; stored at once.
  void SetMusic(float value);
  /// Bound to the graphics list.
  void SetGraphics(int preset);
  /// Bound to frame-rate button `index`: that button is disabled, the previous one
  /// enabled again.
  void SetFrameRate(int index);
  /// Bound to the counter toggle.
  void SetFpsCounter(bool shown);

 private:
  void SetFrameRateButton(int index, bool interactable);
  void RefreshGraphicsNames();

  int _frameRate = 0;
  engine::Subscription _languageChange;
};

}  // namespace game
