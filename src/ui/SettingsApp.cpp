/*
 * Carries the settings between the preferences, the audio mixer, the quality settings and the
 * player's record. While the screen is open the mixer holds the working levels: OnEnable loads
 * them from the preferences and sets the controls from them, the slider handlers write to it, and
 * OnDisable reads it back into the preferences. Graphics and frame rate are applied as soon as
 * they are chosen. The language subscription lasts from OnEnable to OnDisable.
 */
#include "ui/SettingsApp.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/media/QualitySettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "ui/FPSCounter.h"
#include "ui/GraphicsPreset.h"

#include <algorithm>

namespace game {
namespace {

// The position in this array is the preset number stored in the record, so the order must match
// the presets'.
constexpr std::array<const char*, 4> kGraphicsKeys{"graphics_best", "graphics_high", "graphics_medium", "graphics_low"};

float Stored(std::string_view key, float fallback) { return engine::PlayerPrefs::GetFloat(key, fallback); }

float MixerLevel(std::string_view key, float fallback) {
  // Starts at the fallback, which is what the caller gets if the mixer leaves `level` unwritten.
  float level = fallback;
  engine::AudioMixer::Main().GetFloat(key, level);
  return level;
}

}  // namespace

void SettingsApp::LoadSettings(engine::AudioMixer& mixer) {
  mixer.SetFloat(kSoundsKey, Stored(kSoundsKey, kDefaultSounds));
  mixer.SetFloat(kMusicKey, Stored(kMusicKey, kDefaultMusic));
  mixer.SetFloat(kUIKey, Stored(kUIKey, kDefaultUI));
  engine::QualitySettings::SetTargetFrameRate(FrameRate(engine::PlayerPrefs::GetInt(kFrameRateKey, 0)));
}

void SettingsApp::LoadGraphics() {
  if (PlayerData::Instance) engine::QualitySettings::SetRenderScale(GraphicsPresetRenderScale(PlayerData::Instance->GraphicsPreset));
  engine::QualitySettings::SetTargetFrameRate(FrameRate(engine::PlayerPrefs::GetInt(kFrameRateKey, 0)));
  // Writes out the preset that SetGraphics has just put in the record.
  PlayerDataSaver::Save();
}

int SettingsApp::FrameRate(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kFrameRates.size()) return kFrameRates[0];
  return kFrameRates[static_cast<std::size_t>(index)];
}

// Inverse of SoundsFromSlider over -80 to 0 dB: -20 dB gives 60 / 80 = 0.75. Levels outside that
// range stop at the slider's ends.
float SettingsApp::SoundsSliderValue(float soundsDecibels) { return std::clamp((soundsDecibels + 80.0f) / 80.0f, 0.0f, 1.0f); }

// Music spans only 70 dB, from -80 to -10, so the default of -10 puts the slider at its right end
// and -45 in the middle.
float SettingsApp::MusicSliderValue(float musicDecibels) { return std::clamp((musicDecibels + 80.0f) / 70.0f, 0.0f, 1.0f); }

float SettingsApp::SoundsFromSlider(float value) { return 80.0f * std::clamp(value, 0.0f, 1.0f) - 80.0f; }

// The sounds slider drives this level too, with a top of -5 dB instead of 0: at 0.5 the sounds are
// at -40 and the interface at -42.5, and at 1 both reach their defaults.
float SettingsApp::UIFromSlider(float value) { return 75.0f * std::clamp(value, 0.0f, 1.0f) - 80.0f; }

float SettingsApp::MusicFromSlider(float value) { return value < 0.0f ? -80.0f : 70.0f * std::min(value, 1.0f) - 80.0f; }

void SettingsApp::OnEnable() {
  engine::AudioMixer& mixer = engine::AudioMixer::Main();
  LoadSettings(mixer);
  // The slider is set without notifying; otherwise opening the screen would run SetSounds and
  // overwrite the interface level with one derived from the sounds level.
  if (_soundsSlider) _soundsSlider->SetValueWithoutNotify(SoundsSliderValue(MixerLevel(kSoundsKey, kDefaultSounds)));
  if (_musicSlider) _musicSlider->SetValueWithoutNotify(MusicSliderValue(MixerLevel(kMusicKey, kDefaultMusic)));
  // The options must exist before the stored preset is selected below.
  RefreshGraphicsNames();
  if (_graphicsList && PlayerData::Instance) _graphicsList->SetValueWithoutNotify(PlayerData::Instance->GraphicsPreset);
  if (_fpsCounterToggle) _fpsCounterToggle->SetIsOnWithoutNotify(FPSCounter::Shown());
  const std::int32_t stored = engine::PlayerPrefs::GetInt(kFrameRateKey, 0);
  // Falls back to the first entry just as FrameRate does, so the disabled button matches the rate
  // in force.
  _frameRate = stored >= 0 && static_cast<std::size_t>(stored) < kFrameRates.size() ? stored : 0;
  for (std::size_t i = 0; i < _frameRateButtons.size(); ++i) SetFrameRateButton(static_cast<int>(i), static_cast<int>(i) != _frameRate);
  engine::Ref<SettingsApp> self = this;
  _languageChange = engine::Localization::OnLanguageChange.Bind(self, [self] { self->RefreshGraphicsNames(); });
}

void SettingsApp::OnDisable() {
  _languageChange.Reset();
  // SetSounds changes only the mixer, so this is where the sounds and interface levels reach the
  // preferences.
  const float sounds = MixerLevel(kSoundsKey, kDefaultSounds);
  const float music = MixerLevel(kMusicKey, kDefaultMusic);
  const float ui = MixerLevel(kUIKey, kDefaultUI);
  engine::PlayerPrefs::SetFloat(kSoundsKey, sounds);
  engine::PlayerPrefs::SetFloat(kMusicKey, music);
  engine::PlayerPrefs::SetFloat(kUIKey, ui);
  // Also commits the frame-rate index, which SetFrameRate sets without saving.
  engine::PlayerPrefs::Save();
  engine::Log::Info("Settings Saved! :: sound {0}, music {1}, ui {2}", sounds, music, ui);
}

void SettingsApp::SetSounds(float value) {
  engine::AudioMixer& mixer = engine::AudioMixer::Main();
  mixer.SetFloat(kSoundsKey, SoundsFromSlider(value));
  mixer.SetFloat(kUIKey, UIFromSlider(value));
}

void SettingsApp::SetMusic(float value) {
  const float music = MusicFromSlider(value);
  engine::AudioMixer::Main().SetFloat(kMusicKey, music);
  engine::PlayerPrefs::SetFloat(kMusicKey, music);
}

void SettingsApp::SetGraphics(int preset) {
  if (!PlayerData::Instance) return;
  PlayerData::Instance->GraphicsPreset = preset;
  LoadGraphics();
}

void SettingsApp::SetFrameRate(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kFrameRates.size()) return;
  // Enabling the old button before disabling the new one keeps the button disabled when the
  // current rate is chosen again.
  SetFrameRateButton(_frameRate, true);
  SetFrameRateButton(index, false);
  _frameRate = index;
  engine::QualitySettings::SetTargetFrameRate(FrameRate(index));
  engine::PlayerPrefs::SetInt(kFrameRateKey, index);
}

void SettingsApp::SetFpsCounter(bool shown) { FPSCounter::SetShown(shown); }

void SettingsApp::SetFrameRateButton(int index, bool interactable) {
  // Ignores an index without a button, so a screen may have fewer buttons than there are rates.
  if (index < 0 || static_cast<std::size_t>(index) >= _frameRateButtons.size()) return;
  if (const auto& button = _frameRateButtons[static_cast<std::size_t>(index)]) button->interactable = interactable;
}

void SettingsApp::RefreshGraphicsNames() {
  if (!_graphicsList) return;
  // The options are rebuilt whole, on opening and on each language change; the refresh then
  // redraws the caption from the new texts.
  _graphicsList->options.clear();
  for (const char* key : kGraphicsKeys) _graphicsList->options.push_back({engine::Localization::GetTranslate(key), {}});
  _graphicsList->RefreshShownValue();
}

}  // namespace game
