/*
 * Checks that settings travel correctly between stored preferences, the player record, the audio
 * mixer, the quality settings and the controls on the settings screen. The load tests call the
 * static functions directly; the screen tests store values, open the real screen, work its
 * controls and read the results back. Preferences must be written before the screen opens, since
 * it takes its state from them then. The frame rate counter is tested at the end with frames of a
 * chosen length.
 */
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/QualitySettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "support/RuntimeFixture.h"
#include "ui/FPSCounter.h"
#include "ui/GraphicsPreset.h"
#include "ui/InstallLocalization.h"
#include "ui/SettingsApp.h"
#include "ui/SettingsScreenPrefab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

using engine::PlayerPrefs;

// The starting 99 lies outside the -80 to 0 range of the levels, so a parameter that is not
// written cannot pass for a real one.
float Level(std::string_view parameter) {
  float level = 99.0f;
  engine::AudioMixer::Main().GetFloat(parameter, level);
  return level;
}

class SettingsLoadTest : public test::RuntimeTest {};

TEST_F(SettingsLoadTest, LoadSettingsAppliesTheStoredLevelsAndFrameRateOrTheDefaults) {
  engine::AudioMixer mixer;
  SettingsApp::LoadSettings(mixer);
  // Starting from 1, which none of the defaults equals, shows that each level was really written.
  float sounds = 1, music = 1, ui = 1;
  mixer.GetFloat("SoundsVolume", sounds);
  mixer.GetFloat("MusicVolume", music);
  mixer.GetFloat("UIVolume", ui);
  EXPECT_EQ(sounds, 0.0f);
  EXPECT_EQ(music, -10.0f);
  EXPECT_EQ(ui, -5.0f);
  EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 30);

  PlayerPrefs::SetFloat("SoundsVolume", -20.0f);
  PlayerPrefs::SetFloat("MusicVolume", -30.0f);
  PlayerPrefs::SetFloat("UIVolume", -40.0f);
  // The stored number is an index into the rates, and one outside the list falls back to 30. Only
  // the first element names std::pair: the list's type is deduced from it, and the bare braces
  // follow.
  for (auto [index, rate] : {std::pair{3, 240}, {1, 60}, {7, 30}, {-1, 30}}) {
    PlayerPrefs::SetInt("target_framerate", index);
    SettingsApp::LoadSettings(mixer);
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), rate) << "index " << index;
  }
  mixer.GetFloat("SoundsVolume", sounds);
  mixer.GetFloat("MusicVolume", music);
  mixer.GetFloat("UIVolume", ui);
  EXPECT_EQ(sounds, -20.0f);
  EXPECT_EQ(music, -30.0f);
  EXPECT_EQ(ui, -40.0f);
}

TEST_F(SettingsLoadTest, LoadGraphicsScalesByThePresetAndSavesTheRecord) {
  // LoadGraphics takes the preset from this record, so it has to exist first.
  PlayerData::Instance = std::make_unique<PlayerData>();
  // Presets outside 0 to 4 get the scale 0.5, the same as preset 3, but the record keeps the
  // number as it was: 5 is saved as 5.
  for (auto [preset, scale] : {std::pair{0, 1.0f}, {1, 0.9f}, {2, 0.7f}, {3, 0.5f}, {4, 0.3f}, {5, 0.5f}, {-1, 0.5f}}) {
    PlayerData::Instance->GraphicsPreset = preset;
    SettingsApp::LoadGraphics();
    EXPECT_FLOAT_EQ(engine::QualitySettings::renderScale(), scale) << "preset " << preset;
    ASSERT_TRUE(PlayerDataSaver::Pending()) << "saved";
    PlayerDataSaver::Flush();  // the frame ends
    EXPECT_NE(PlayerPrefs::GetString(PlayerDataSaver::kSaveKey).find("\"graphics_preset\":" + std::to_string(preset)),
              std::string::npos);
  }
}

// Each slider maps 0 to 1 linearly from -80 up to its own top: -10 for music, 0 for sounds, -5 for
// the interface. So 0.5 gives -80 + 0.5 * 75 = -42.5 for the interface, and back again a music
// level of -45 gives 35 / 70 = 0.5. Input outside the range is clamped in both directions.
TEST(SettingsSliderTest, SliderPositionsAndLevels) {
  EXPECT_FLOAT_EQ(SettingsApp::MusicFromSlider(0.0f), -80.0f);
  EXPECT_FLOAT_EQ(SettingsApp::MusicFromSlider(1.0f), -10.0f);
  EXPECT_FLOAT_EQ(SettingsApp::MusicFromSlider(-0.5f), -80.0f);
  EXPECT_FLOAT_EQ(SettingsApp::MusicFromSlider(2.0f), -10.0f);
  EXPECT_FLOAT_EQ(SettingsApp::SoundsFromSlider(0.5f), -40.0f);
  EXPECT_FLOAT_EQ(SettingsApp::UIFromSlider(0.5f), -42.5f);
  EXPECT_FLOAT_EQ(SettingsApp::SoundsFromSlider(1.5f), 0.0f);
  EXPECT_FLOAT_EQ(SettingsApp::SoundsSliderValue(-40.0f), 0.5f);
  EXPECT_FLOAT_EQ(SettingsApp::SoundsSliderValue(10.0f), 1.0f);
  EXPECT_FLOAT_EQ(SettingsApp::MusicSliderValue(-45.0f), 0.5f);
  EXPECT_FLOAT_EQ(SettingsApp::MusicSliderValue(-95.0f), 0.0f);
}

class SettingsScreenTest : public test::RuntimeTest {
 protected:
  // The record and the translations must be in place before the screen is instantiated, and the
  // frame lets it start. Each call replaces the player record, so changes to it belong after Open.
  SettingsApp& Open() {
    PlayerData::Instance = std::make_unique<PlayerData>();
    InstallLocalization(REEFBAR_DATA_DIR, false);
    SettingsApp& app = engine::Instantiate(SettingsScreenPrefab());
    StepFrames(1);
    return app;
  }
  // The lookups are dereferenced unchecked, so the path must name an object under Window that has
  // a Button.
  static engine::Button& Button(const SettingsApp& app, const std::string& path) {
    return *app.transform().Find("Window/" + path)->gameObject().GetComponent<engine::Button>();
  }
  static std::string TextAt(const SettingsApp& app, const std::string& path) {
    return app.transform().Find("Window/" + path)->gameObject().GetComponent<engine::Text>()->text();
  }
};

TEST_F(SettingsScreenTest, OpeningShowsTheStoredSettings) {
  PlayerPrefs::SetFloat("SoundsVolume", -40.0f);
  PlayerPrefs::SetFloat("MusicVolume", -45.0f);
  // Index 2 stands for 120, and the button of the chosen rate is the one that cannot be pressed.
  PlayerPrefs::SetInt("target_framerate", 2);
  FPSCounter::SetShown(false);
  SettingsApp& app = Open();
  EXPECT_FLOAT_EQ(app._soundsSlider->value(), 0.5f);
  EXPECT_FLOAT_EQ(app._musicSlider->value(), 0.5f);
  EXPECT_FALSE(app._fpsCounterToggle->isOn());
  EXPECT_FALSE(Button(app, "FrameRate120").interactable);
  EXPECT_TRUE(Button(app, "FrameRate30").interactable);
  EXPECT_EQ(app._graphicsList->captionText->text(), "Best");
}

// Music is stored as the slider moves, the other levels only on closing. One slider drives both
// sounds and interface, each over its own range, so 0.5 gives -40 and -42.5. The fallback of 0
// passed to GetFloat differs from the expected levels, so a missing key fails the check.
TEST_F(SettingsScreenTest, SlidersSetTheMixerAndClosingStoresTheLevels) {
  SettingsApp& app = Open();
  app._musicSlider->SetValue(0.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume", 0.0f), -80.0f) << "music is stored at once";
  app._musicSlider->SetValue(1.0f);
  EXPECT_FLOAT_EQ(Level("MusicVolume"), -10.0f);
  app._soundsSlider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Level("SoundsVolume"), -40.0f);
  EXPECT_FLOAT_EQ(Level("UIVolume"), -42.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("SoundsVolume"));

  Button(app, "CloseButton").onClick.Invoke();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundsVolume", 0.0f), -40.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("UIVolume", 0.0f), -42.5f);
  EXPECT_TRUE(log().Contains("Settings Saved! :: sound -40, music -10, ui -42.5"));
}

// Choosing a rate applies it, stores its index and frees the button chosen before. The graphics
// preset takes effect at once, but it reaches the preferences only with the flush.
TEST_F(SettingsScreenTest, FrameRateGraphicsAndCounterControls) {
  SettingsApp& app = Open();
  Button(app, "FrameRate240").onClick.Invoke();
  EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 240);
  EXPECT_EQ(PlayerPrefs::GetInt("target_framerate", -1), 3);
  EXPECT_FALSE(Button(app, "FrameRate240").interactable);
  EXPECT_TRUE(Button(app, "FrameRate30").interactable);

  app._graphicsList->SetValue(2);
  EXPECT_FLOAT_EQ(engine::QualitySettings::renderScale(), 0.7f);
  EXPECT_EQ(PlayerData::Instance->GraphicsPreset, 2);
  PlayerDataSaver::Flush();  // the frame ends
  EXPECT_NE(PlayerPrefs::GetString(PlayerDataSaver::kSaveKey).find("\"graphics_preset\":2"), std::string::npos);

  app._fpsCounterToggle->SetIsOn(false);
  EXPECT_FALSE(FPSCounter::Shown());
}

// The switch must reach the open screen without a frame being stepped, including the caption of
// the graphics list, which is not a plain label.
TEST_F(SettingsScreenTest, TheLanguageArrowsTranslateTheScreen) {
  SettingsApp& app = Open();
  ASSERT_EQ(TextAt(app, "Title"), "Settings");
  Button(app, "NextLanguage").onClick.Invoke();
  EXPECT_EQ(engine::Localization::SelectedLanguage(), 1);
  EXPECT_EQ(TextAt(app, "Title"), "Настройки");
  EXPECT_EQ(TextAt(app, "LanguageName"), "Русский");
  EXPECT_EQ(app._graphicsList->captionText->text(), "Наилучшая");
}

class FPSCounterTest : public test::RuntimeTest {};

// The rate is rounded, so 29.6 shows as 30. The first frame fills the text at once; 0.4 seconds
// later the old value must still stand, and the next 0.2 seconds cross the half-second mark and
// refresh it. Hiding the counter blanks the text on the next frame without waiting for that mark.
TEST_F(FPSCounterTest, ShowsTheFrameRateEveryHalfSecondWhileShown) {
  EXPECT_EQ(FPSCounter::CounterText(1.0f / 60.0f), "60FPS");
  EXPECT_EQ(FPSCounter::CounterText(1.0f / 29.6f), "30FPS");
  engine::GameObject& object = engine::CreateUIObject("Counter", nullptr);
  auto& text = object.AddComponent<engine::Text>();
  object.AddComponent<FPSCounter>()._text = &text;
  StepFrames(1, 1.0 / 60.0);
  EXPECT_EQ(text.text(), "60FPS");
  StepSeconds(0.4, 1.0 / 30.0);
  EXPECT_EQ(text.text(), "60FPS") << "not refreshed before half a second";
  StepSeconds(0.2, 1.0 / 30.0);
  EXPECT_EQ(text.text(), "30FPS");
  FPSCounter::SetShown(false);
  StepFrames(1);
  EXPECT_EQ(text.text(), "");
}

}  // namespace
}  // namespace game
