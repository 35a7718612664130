/*
 * Checks how a text component turns its authored text or an explicit key into a translation, and
 * when it does so again. The fixture installs a small two-language table and sends missing keys to
 * PhrasesCollector. MakeLabel applies the settings before the label wakes and steps one frame, so
 * the label it returns is already localized. The tests then change the language, key or activation
 * and read back text and font.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RuntimeFixture.h"
#include "ui/LocalizedTMPro.h"
#include "ui/PhrasesCollector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

class LocalizedTMProTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    engine::Localization::Install(
        engine::TranslationTable({{"English", "en", "Sans", "", false, ""}, {"Russian", "ru", "Serif", "", false, ""}},
                                 {{"play", {"Play", "Играть"}}, {"start_game", {"Start the game", "Начать игру"}}}),
        0);
    engine::Localization::SetMissingKeyListener(&PhrasesCollector::AddPhrase);
  }

  // A label authored with `text`, its localizer set up by `settings` before it wakes.
  engine::Text& MakeLabel(const std::string& text, const std::function<void(LocalizedTMPro&)>& settings = {}) {
    const engine::Prefab<engine::Text> prefab([&]() -> engine::GameObject& {
      engine::GameObject& object = engine::CreateUIObject("Label", nullptr);
      object.AddComponent<engine::Text>().SetText(text);
      auto& localized = object.AddComponent<LocalizedTMPro>();
      if (settings) settings(localized);
      return object;
    });
    engine::Text& label = engine::Instantiate(prefab);
    StepFrames(1);
    return label;
  }
};

TEST(LocalizedTMProKeyTest, KeysFromAuthoredTexts) {
  EXPECT_EQ(LocalizedTMPro::KeyFromText("Start Game!"), "start_game");
  // A run of whitespace becomes one underscore, even at the start, and the plus sign and full stop
  // are dropped.
  EXPECT_EQ(LocalizedTMPro::KeyFromText("  Gems +5.\t\nnow"), "_gems_5_now");
  EXPECT_EQ(LocalizedTMPro::ShortKeyFromText("Start Game!"), "start_game!");
  // The short form drops the full stop but keeps the plus and exclamation marks.
  EXPECT_EQ(LocalizedTMPro::ShortKeyFromText("x +1. Done"), "x_+1_done");
}

TEST_F(LocalizedTMProTest, AuthoredTextOrKeyShowsItsTranslation) {
  EXPECT_EQ(MakeLabel("Start Game!").text(), "Start the game");
  // An explicit key wins over the authored text, which matches no entry here.
  EXPECT_EQ(MakeLabel("anything", [](LocalizedTMPro& l) { l.key = "Play"; }).text(), "Play");
  // The flag is set before waking, so localizing has to turn it off for English.
  engine::Text& rtl = MakeLabel("Play", [](LocalizedTMPro& l) { l.GetComponent<engine::Text>()->isRightToLeftText = true; });
  EXPECT_FALSE(rtl.isRightToLeftText);
  EXPECT_EQ(rtl.font, "Sans");
}

TEST_F(LocalizedTMProTest, FollowsLanguageChanges) {
  engine::Text& label = MakeLabel("Play");
  engine::Localization::SetLanguage(1);
  EXPECT_EQ(label.text(), "Играть");
  EXPECT_EQ(label.font, "Serif");
  // The new key takes effect at once in the current language, with no further language change.
  label.GetComponent<LocalizedTMPro>()->Localize("start_game");
  EXPECT_EQ(label.text(), "Начать игру");
}

TEST_F(LocalizedTMProTest, AMissingKeyShowsItselfAndIsCollectedOnce) {
  engine::Text& first = MakeLabel("Set Sail!");
  MakeLabel("Set Sail!");
  // Two labels miss the same key and the language change looks it up again, yet it is listed once.
  engine::Localization::SetLanguage(1);
  EXPECT_EQ(first.text(), "set_sail");
  EXPECT_EQ(PhrasesCollector::Phrases(), std::vector<std::string>{"set_sail"});
}

TEST_F(LocalizedTMProTest, ResetKeyOnEnableRereadsTheText) {
  engine::Text& label = MakeLabel("Play", [](LocalizedTMPro& l) { l.resetKeyOnEnable = true; });
  label.gameObject().SetActive(false);
  // Changed while disabled, so enabling has to derive start_game from the new text instead of
  // keeping play.
  label.SetText("Start game");
  label.gameObject().SetActive(true);
  EXPECT_EQ(label.text(), "Start the game");
}

TEST_F(LocalizedTMProTest, LocalizingBeforeWakingTakesTheShortKey) {
  engine::GameObject& object = engine::CreateUIObject("Sleeping", nullptr);
  // Deactivated before the components are added, so the localizer has not woken when Localize runs
  // and must take its key from the text: "Play." gives play.
  object.SetActive(false);
  object.AddComponent<engine::Text>().SetText("Play.");
  auto& localized = object.AddComponent<LocalizedTMPro>();
  localized.Localize();
  EXPECT_EQ(localized.key, "play");
  EXPECT_EQ(object.GetComponent<engine::Text>()->text(), "Play");
}

}  // namespace
}  // namespace game
