/*
 * Checks text lookup, switching of languages and the choice of the language to start with.
 * Localization is used through static calls, so its table and selected language are shared state,
 * and the fixture installs a known table before each of its tests. SetLanguage is followed through
 * its effects: the stored preference, the announcement to subscribers and the font.
 * SystemLanguageCode and StartingLanguage are tested apart from that table, with an environment or
 * a table passed in.
 */
#include "engine/localization/Localization.h"
#include "engine/localization/SystemLocale.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// The texts of a key stand in the same order as the languages, so index 0 is English and 1 is
// Arabic. Arabic is the right-to-left one and has its own font, which makes a switch visible in
// the font and direction too.
TranslationTable TwoLanguages() {
  return TranslationTable({{"English", "en", "Sans", "sans.ttf", false, ""}, {"Arabic", "ar", "Naskh", "naskh.ttf", true, ""}},
                          {{"play", {"Play", "العب"}}, {"close", {"Close", "أغلق"}}});
}

class LocalizationTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    Localization::Install(TwoLanguages(), 0);
    Localization::SetMissingKeyListener([this](const std::string& key) { missing.push_back(key); });
  }
  std::vector<std::string> missing;
};

TEST_F(LocalizationTest, LooksUpKeysInLowerCaseAndReturnsMissingKeysUnchanged) {
  EXPECT_EQ(Localization::GetTranslate("Play"), "Play");
  EXPECT_EQ(Localization::GetTranslate("PLAY"), "Play");
  EXPECT_EQ(Localization::GetTranslate("Start_Game"), "Start_Game");
  EXPECT_EQ(Localization::GetTranslate("start_game"), "start_game");
  // A missing key is reported in the spelling that was asked for, not in lower case. The two
  // successful lookups before have added nothing.
  EXPECT_EQ(missing, (std::vector<std::string>{"Start_Game", "start_game"}));
}

TEST_F(LocalizationTest, SetLanguageSelectsStoresAndAnnounces) {
  int changes = 0;
  Subscription subscription = Localization::OnLanguageChange.Subscribe([&] {
    ++changes;
    // Listeners already read the new language.
    EXPECT_EQ(Localization::GetTranslate("close"), "أغلق");
  });
  Localization::SetLanguage(1);
  EXPECT_EQ(changes, 1);
  // The default of -1 is no valid index, so a choice that was not stored cannot pass for a stored
  // one.
  EXPECT_EQ(PlayerPrefs::GetInt(Localization::kLanguageKey, -1), 1);
  std::string font;
  // This overload also hands back the font's name; FontFile below gives the file that belongs to
  // it.
  EXPECT_EQ(Localization::GetTranslate("play", font), "العب");
  EXPECT_EQ(font, "Naskh");
  EXPECT_EQ(Localization::FontFile(), "naskh.ttf");
  EXPECT_TRUE(Localization::RTLLanguage());
}

TEST_F(LocalizationTest, ALanguageOutsideTheTableIsRefusedAndNothingChanges) {
  int changes = 0;
  Subscription subscription = Localization::OnLanguageChange.Subscribe([&] { ++changes; });
  // With two languages the valid indexes are 0 and 1, so these are the nearest values outside on
  // both sides.
  for (int language : {-1, 2}) Localization::SetLanguage(language);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Localization::SelectedLanguage(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(Localization::kLanguageKey));
  EXPECT_TRUE(log().Contains("No language 2", LogLevel::Error));
}

TEST_F(LocalizationTest, WithoutATableEveryKeyReadsAsItself) {
  // Index 3 has no language in an empty table, yet the calls below must still give plain empty
  // answers.
  Localization::Install(TranslationTable{}, 3);
  EXPECT_EQ(Localization::GetTranslate("play"), "play");
  EXPECT_EQ(Localization::GetFont(), "");
  EXPECT_EQ(Localization::LanguagesCount(), 0);
  EXPECT_FALSE(Localization::RTLLanguage());
}

TEST(SystemLocaleTest, TakesTheFirstSetOfLcAllLcMessagesAndLang) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string code;
  };
  // An empty LC_ALL counts as unset and LANG decides, but "POSIX" counts as set: the result is an
  // empty code even though LANG names Russian. Codes come out in lower case, so "RU" gives "ru".
  const std::vector<Case> cases{
      {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU"}}, "ru"},
      {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ru_RU"}}, "en"},
      {{{"LC_ALL", ""}, {"LANG", "RU"}}, "ru"},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LC_ALL", "POSIX"}, {"LANG", "ru_RU"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // The environment is passed in as a function, so the real variables play no part. The returned
    // pointer refers to a string in c.environment, which outlives the call.
    const std::string code = SystemLanguageCode([&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(code, c.code) << (c.environment.empty() ? "nothing set" : c.environment.begin()->second);
  }
}

class StartingLanguageTest : public test::RuntimeTest {};

TEST_F(StartingLanguageTest, StoredChoiceThenSystemThenEnglish) {
  // English is deliberately second, so falling back to it gives 1 and cannot be confused with
  // simply taking the first language.
  const TranslationTable table({{"Russian", "ru", "Sans", "", false, ""}, {"English", "en", "Sans", "", false, ""}}, {});
  EXPECT_EQ(StartingLanguage(table, "en"), 1);
  EXPECT_EQ(StartingLanguage(table, "ru"), 0);
  EXPECT_EQ(StartingLanguage(table, "fr"), 1) << "a system language the table lacks falls back to English";
  EXPECT_EQ(StartingLanguage(table, ""), 1);
  PlayerPrefs::SetInt(Localization::kLanguageKey, 0);
  EXPECT_EQ(StartingLanguage(table, "en"), 0) << "the player's choice beats the system";
  PlayerPrefs::SetInt(Localization::kLanguageKey, 7);
  EXPECT_EQ(StartingLanguage(table, "ru"), 0) << "a stored index the table lacks is ignored";
}

}  // namespace
}  // namespace engine
