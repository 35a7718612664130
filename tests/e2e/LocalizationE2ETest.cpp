/*
 * Drives whole game runs through GameDriver to check the language, the upgrade screen and the
 * stored settings. The system locale comes from the process environment, so a LocaleEnvironment
 * has to be in place before Start, which is when the game picks its first language. Calling Start
 * again on the same driver acts as a restart: what was saved comes back, while live objects should
 * be fetched anew. The language tests compare literal texts where the language itself is in
 * question, and use GameDriver::T where only the right key matters.
 */
#include "e2e/BoatSteps.h"
#include "e2e/DiveSteps.h"
#include "engine/localization/Localization.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/QualitySettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "economy/PlayerMoney.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "shell/DayNames.h"
#include "shell/InGameTimeManager.h"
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
  // POSIX gives LC_ALL precedence over LC_MESSAGES, and that over LANG. All three are cleared
  // first, or a value set on the host machine would hide the language asked for here.
  explicit LocaleEnvironment(const char* lang) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      // The value is copied into a string because later setenv and unsetenv calls may invalidate
      // the pointer from getenv. An empty optional means the variable was not set, which differs
      // from set but empty.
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
  // The names can be kept as bare pointers because they point at string literals.
  std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST(LocalizationE2ETest, AFirstStartSpeaksTheSystemLanguageAndKeepsThePlayersChoice) {
  GameDriver game;
  {
    // The inner block ends this locale before the German one is built, so the two never overlap
    // and the German one saves the host's own values, not the Russian ones.
    LocaleEnvironment russian("ru_RU.UTF-8");
    game.Start();
    game.RunSeconds(1.0);
    // The literal text is compared on purpose: a lookup through T would follow whatever language
    // is selected and pass in the wrong one.
    EXPECT_TRUE(game.Shows("Принять")) << "the consent panel speaks the system's language";
    game.Tap("Принять");
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
    game.Stop();
  }
  LocaleEnvironment german("de_DE.UTF-8");
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  // Index 1 is Russian, as the next check shows. The system now says German, so the Russian text
  // can only come from the first run.
  EXPECT_EQ(engine::Localization::SelectedLanguage(), 1) << "the stored choice beats a system language change";
  EXPECT_EQ(GameDriver::T("quit"), "Выйти");
}

TEST(LocalizationE2ETest, ASystemLanguageTheGameLacksStartsInEnglish) {
  // Declared before the driver, so it is destroyed after it and the locale holds for the driver's
  // whole life.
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
    // The flag is set in the live data and then saved, because the next Start works from what was
    // stored. It is what makes that start open on the boat instead of in the dive.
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
    test::CloseTheDiveResult(game);
    game.RunSeconds(1.0);
    game.Hold(GameDriver::T("bar_exit_hold"), 1.2);
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT)) << lang;
    game.RunSeconds(1.0);
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // phrases themselves. It stands last so that it covers the screens visited in the whole day.
    EXPECT_EQ(game::PhrasesCollector::Phrases(), std::vector<std::string>{}) << lang;
  }
}

/// A player who accepted and finished the tutorial in an earlier run, now on the boat.
void StartOnTheBoat(GameDriver& game) {
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(GameDriver::T("consent_accept"));
  // An ASSERT returns only from the function it stands in, so this helper has to return void, and
  // a failure here ends the helper, not the calling test.
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  game::PlayerData::Instance->TutorialFinished = true;
  (*game::PlayerData::Instance->Money)["GoldAmount"] = 5000;
  // Both the flag and the gold have to be set before this save to be there after the restart.
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  test::DismissTheDailyReward(game);
}

TEST(UpgradeScreenE2ETest, TheThirdPurchaseOffersAFreeUpgradeThatCanBeTurnedDown) {
  LocaleEnvironment english("en_US.UTF-8");
  GameDriver game;
  StartOnTheBoat(game);
  game.TapPath("Canvas/EquipmentIcon");
  game.RunSeconds(0.5);
  const std::string airTankGold = "Canvas/EquipmentUpgradePanel/Window/Rows/EquipmentUpgradeRow/GoldButton";
  for (int purchase = 0; purchase < 3; ++purchase) {
    // Checked before each purchase, so the offer must be absent after none, one and two of them
    // and appear only after the third. Three steps from level 1 give the "Lv. 4" read below.
    EXPECT_FALSE(game.Shows(GameDriver::T("free_upgrade")));
    game.TapPath(airTankGold);
    game.RunSeconds(0.5);
    // The first upgrade grants the hat of the finished tutorial.
    test::OpenTheChestsShown(game);
  }
  EXPECT_EQ(game.TextAt("Canvas/EquipmentUpgradePanel/Window/Rows/EquipmentUpgradeRow/Level"), "Lv. 4");
  EXPECT_TRUE(game.Shows(GameDriver::T("free_upgrade")));
  game.Tap(GameDriver::T("skip_offer"));
  game.RunFrames(1);
  EXPECT_FALSE(game.Shows(GameDriver::T("free_upgrade")));
  EXPECT_FALSE(game.Shows(GameDriver::T("skip_offer")));
  EXPECT_FALSE(game.Log().Contains("tween:", engine::LogLevel::Error));
  // The screen's balance follows the purchases (shown in groups of three digits).
  std::string shown = game.TextAt("Canvas/EquipmentUpgradePanel/Window/GoldBalance/Amount");
  // Drops the group separators so that a text such as "4 200" compares equal to "4200".
  std::erase(shown, ' ');
  EXPECT_EQ(shown, std::to_string(game::PlayerMoney::GetCurrency(game::Currency::Gold).Amount()));
  // Without this check the comparison above would also pass if no purchase had taken any gold.
  EXPECT_LT(game::PlayerMoney::GetCurrency(game::Currency::Gold).Amount(), 5000);
  EXPECT_EQ(game::PhrasesCollector::Phrases(), std::vector<std::string>{});
}

TEST(SettingsE2ETest, TheHubsSettingsSwitchTheLanguageAndFrameRateForGood) {
  LocaleEnvironment english("en_US.UTF-8");
  GameDriver game;
  StartOnTheBoat(game);
  game.Tap("Settings");
  game.RunSeconds(0.6);
  // One step of the arrow goes from English to Russian, and the title is already Russian without a
  // frame in between.
  game.Tap("▶");
  EXPECT_EQ(game.TextAt("Canvas/SettingsScreen/Window/Title"), "Настройки");
  game.Tap("60");
  EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 60);
  game.PressKey(engine::Key::Escape);
  game.RunFrames(2);
  EXPECT_FALSE(game.Find("Canvas/SettingsScreen")->activeSelf()) << "the back key closes the settings";
  EXPECT_TRUE(game.Shows("Нырнуть"));
  // Russian writes its weekdays in two letters ("Пн"), not in the first three of the name.
  const std::string date = game.TextAt("Canvas/TopBar/Date");
  // Takes the part before the comma. With no comma, find gives npos and the whole text is kept,
  // which the next check would then reject.
  const std::string weekday = date.substr(0, date.find(','));
  EXPECT_EQ(weekday, GameDriver::T(game::ShortDayOfWeekKey(game::InGameTimeManager::GameDate())));
  // A Cyrillic letter takes two bytes in UTF-8, so "Пн" is four bytes long. The equality shows
  // that the weekday has no more than two letters, and that they are counted as letters, not
  // bytes.
  EXPECT_EQ(game::FirstLetters(weekday, 2), weekday) << date;
  // The other screens of the hub speak it too.
  game.Tap("Магазин");
  EXPECT_TRUE(game.Shows("Обменяйте кристаллы на золото"));
  game.PressKey(engine::Key::Escape);
  EXPECT_EQ(game::PhrasesCollector::Phrases(), std::vector<std::string>{});

  // The English locale is still in force here, so Russian after this restart proves that the
  // choice was stored.
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  game.RunFrames(2);
  EXPECT_TRUE(game.Shows("Нырнуть"));
  EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 60);
}

TEST(SettingsE2ETest, TheBootAppliesTheStoredSettings) {
  GameDriver game;
  game.WriteSaves([] {
    // The stored number is a choice, not a rate: 3 is expected to come out as 240 frames per
    // second.
    engine::PlayerPrefs::SetInt("target_framerate", 3);
    engine::PlayerPrefs::SetFloat("MusicVolume", -30.0f);
  });
  game.StartAgreed();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 240);
  float music = 0.0f;
  engine::AudioMixer::Main().GetFloat("MusicVolume", music);
  EXPECT_EQ(music, -30.0f);
  // Nothing was stored for this volume, so -5 is what the boot applies by itself. Starting from 0
  // keeps a failed read from passing.
  float ui = 0.0f;
  engine::AudioMixer::Main().GetFloat("UIVolume", ui);
  EXPECT_EQ(ui, -5.0f);
}

}  // namespace
