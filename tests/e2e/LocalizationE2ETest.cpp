#include "e2e/BoatSteps.h"
#include "e2e/DiveSteps.h"
#include "engine/localization/Localization.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/QualitySettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "shell/SceneIndexConsts.h"
#include "ui/PhrasesCollector.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::SceneIndexConsts;
using test::GameDriver;

/// Sets the messages locale for one test and puts back what was there.
class LocaleEnvironment {
 public:
  explicit LocaleEnvironment(const char* lang) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      _saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
    setenv("LANG", lang, 1);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : _saved) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST(LocalizationE2ETest, AFirstStartSpeaksTheSystemLanguageAndKeepsThePlayersChoice) {
  GameDriver game;
  {
    LocaleEnvironment russian("ru_RU.UTF-8");
    game.Start();
    game.RunSeconds(1.0);
    EXPECT_TRUE(game.Shows("Принять")) << "the consent panel speaks the system's language";
    game.Tap("Принять");
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
    game.Stop();
  }
  LocaleEnvironment german("de_DE.UTF-8");
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  EXPECT_EQ(engine::Localization::SelectedLanguage(), 1) << "the stored choice beats a system language change";
  EXPECT_EQ(GameDriver::T("quit"), "Выйти");
}

TEST(LocalizationE2ETest, ASystemLanguageTheGameLacksStartsInEnglish) {
  LocaleEnvironment french("fr_FR.UTF-8");
  GameDriver game;
  game.Start();
  game.RunSeconds(1.0);
  EXPECT_TRUE(game.Shows("Accept"));
}

// Every screen of a day, in each language, asks only for texts the table has.
TEST(LocalizationE2ETest, ADayInEachLanguageShowsNoUntranslatedText) {
  for (const char* lang : {"en_GB.UTF-8", "ru_RU.UTF-8"}) {
    LocaleEnvironment locale(lang);
    GameDriver game;
    game.Start();
    game.RunSeconds(0.2);
    game.Tap(GameDriver::T("consent_accept"));
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE)) << lang;
    game::PlayerData::Instance->TutorialFinished = true;
    ASSERT_TRUE(game::PlayerDataSaver::Save());
    game.Start();
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT)) << lang;
    test::DismissTheDailyReward(game);
    game.Tap(GameDriver::T("boat_dive"));
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE)) << lang;
    test::WaitForTheDiveStart(game);
    test::LeaveAtTheLadder(game);
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI)) << lang;
    game.RunSeconds(1.0);
    game.Tap(GameDriver::T("bar_close"));
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT)) << lang;
    game.RunSeconds(1.0);
    EXPECT_EQ(game::PhrasesCollector::Phrases(), std::vector<std::string>{}) << lang;
  }
}

TEST(SettingsE2ETest, TheBootAppliesTheStoredSettings) {
  GameDriver game;
  game.WriteSaves([] {
    engine::PlayerPrefs::SetInt("target_framerate", 3);
    engine::PlayerPrefs::SetFloat("MusicVolume", -30.0f);
  });
  game.StartAgreed();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 240);
  float music = 0.0f;
  engine::AudioMixer::Main().GetFloat("MusicVolume", music);
  EXPECT_EQ(music, -30.0f);
  float ui = 0.0f;
  engine::AudioMixer::Main().GetFloat("UIVolume", ui);
  EXPECT_EQ(ui, -5.0f);
}

}  // namespace
