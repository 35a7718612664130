/*
 * Exercises the number label as a live component: its start-up text, updates, counting, pulse and
 * flash, hiding, price colours and translation. Labels are built with their settings in place
 * before they wake, and a test then steps a frame so that they start before it updates them. Price
 * colours also involve a manager in the scene, which remembers the last balance and repaints the
 * labels when it changes. Colour and scale effects run over time, so those tests step some seconds
 * and sample the label during and after the effect.
 */
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/RuntimeFixture.h"
#include "ui/ButtonPainter.h"
#include "ui/LabelLocalization.h"
#include "ui/NumberPanelsManager.h"
#include "ui/NumberText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

// A label (a Text and a NumberText on one UI object) with its settings given before
// it wakes, as a scene builder gives them. It starts on the next frame.
NumberText& MakeLabel(const std::function<void(NumberText&)>& settings = {}) {
  // The lambda borrows the settings by reference, which holds because the prefab is local and is
  // instantiated before this function returns.
  const engine::Prefab<NumberText> prefab([&]() -> engine::GameObject& {
    engine::GameObject& object = engine::CreateUIObject("Label", nullptr);
    object.AddComponent<engine::Text>();
    auto& label = object.AddComponent<NumberText>();
    // The default argument is an empty std::function, and calling one throws, hence the check.
    if (settings) settings(label);
    return object;
  });
  return engine::Instantiate(prefab);
}

// The component is dereferenced unchecked, so the label needs a Text on its own object, as
// MakeLabel gives it.
const engine::Text& TextOf(const NumberText& label) { return *label.GetComponent<engine::Text>(); }

// Grey marks a price above the balance. Black is the normal colour of a label whose settings leave
// it alone, which is also why untouched needed parts carry the tag "#000000".
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

class NumberTextTest : public test::RuntimeTest {};

TEST_F(NumberTextTest, StartShowsTheInitialValueWithEveryOption) {
  // The brackets show which parts went through translation: "lv" comes out as "[lv]". Labels
  // localize by default, yet the rows without header or outer text expect no "[]", so empty parts
  // must not be translated.
  LabelLocalization::SetTranslator([](const std::string& key) { return "[" + key + "]"; });
  struct Case {
    std::string name;
    std::function<void(NumberText&)> settings;
    std::string expected;
  };
  // Each row sets only what it tests and leans on the defaults for the rest: abbreviation on,
  // needed part shown and padded to four characters, floats with one decimal. Without the float
  // flag the fraction is cut and not rounded, so 7.9 shows "7".
  const std::vector<Case> cases{
      {"integer", [](NumberText& l) { l._number = 1500.0f; }, "1.50 K"},
      {"float", [](NumberText& l) { l._number = 2.25f; l._useFloat = true; }, "2.3"},
      {"float format",
       [](NumberText& l) { l._number = 2.25f; l._useFloat = true; l._floatFormating = "{0:0.00}"; }, "2.25"},
      {"truncated", [](NumberText& l) { l._number = 7.9f; }, "7"},
      {"plain grouped",
       [](NumberText& l) { l._number = 1234567.0f; l._useAbbreviation = false; l._splitByThousends = true; },
       "1 234 567"},
      {"translated", [](NumberText& l) { l._number = 3.0f; l._header = "lv"; l._outer = "pts"; }, "[lv]3[pts]"},
      {"untranslated",
       [](NumberText& l) { l._number = 3.0f; l._header = "lv "; l._localize = false; }, "lv 3"},
      {"needed",
       [](NumberText& l) { l._number = 3.0f; l._neededNumber = 7; l._neededNumberColor = engine::Color::red; },
       "3<color=#FF0000><size=100%>/0007</color></size>"},
      {"needed hidden", [](NumberText& l) { l._number = 3.0f; l._neededNumber = 7; l._showNeededNumber = false; }, "3"},
      {"needed size and pad",
       [](NumberText& l) { l._number = 3.0f; l._neededNumber = 7; l._pad = 2; l._neededNumberSize = 50.0f; },
       "3<color=#000000><size=50%>/07</color></size>"},
      {"outer as number",
       [](NumberText& l) { l._number = 3.0f; l._outer = "kg"; l._localize = false; l._formatOuterAsNumber = true; },
       "3<color=#000000><size=100%>kg</color></size>"},
      {"clock", [](NumberText& l) { l._number = 65.0f; l._clockText = TextFormatingType::Clock; }, "1:05"},
      {"long clock",
       [](NumberText& l) { l._number = 5.0f; l._clockText = TextFormatingType::Clock; l._useAbbreviation = false; },
       "00:00:05"},
      {"empty if zero", [](NumberText& l) { l._emtyIfZero = true; }, ""},
  };
  // The labels are created first so that a single frame starts them together; the pointers stay
  // good because nothing is destroyed before the texts are read.
  std::vector<NumberText*> labels;
  for (const Case& c : cases) labels.push_back(&MakeLabel(c.settings));
  StepFrames(1);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(labels[i]->ShownText(), cases[i].expected) << cases[i].name;
}

// The one-argument update keeps the needed number from the last two-argument call, so 9 survives
// until 0 is passed and removes the part. The argument's type picks the format: an int selects
// "{0}" and a float "{0:0.0}", which is why 2.0f shows "2.0". A literal of the wrong type
// therefore changes the text.
TEST_F(NumberTextTest, UpdateOverloadsKeepOrSetTheNeededNumber) {
  NumberText& label = MakeLabel([](NumberText& l) { l._pad = 0; });
  StepFrames(1);
  label.UpdateNumber(3, 9);
  EXPECT_EQ(label.ShownText(), "3<color=#000000><size=100%>/9</color></size>");
  EXPECT_EQ(label.Format(), "{0}");
  label.UpdateNumber(4);
  EXPECT_EQ(label.ShownText(), "4<color=#000000><size=100%>/9</color></size>");
  label.UpdateNumber(0.5f);
  EXPECT_EQ(label.ShownText(), "0.5<color=#000000><size=100%>/9</color></size>");
  EXPECT_EQ(label.Format(), "{0:0.0}");
  label.UpdateNumber(1.25f, 0);
  EXPECT_EQ(label.ShownText(), "1.3");
  label.SetNumber(2.0f);
  EXPECT_EQ(label.ShownText(), "2.0");
  EXPECT_FLOAT_EQ(label.Number(), 2.0f);
}

// The needed number becomes the bar's maximum and the value its position. Both must be set even
// when a zero value clears the text, so the bar cannot depend on there being text to show.
TEST_F(NumberTextTest, BarFollowsTheValueEvenWhenTheTextIsEmpty) {
  engine::GameObject& barObject = engine::CreateUIObject("Bar", nullptr);
  engine::Slider& bar = barObject.AddComponent<engine::Slider>();
  NumberText& label = MakeLabel([&](NumberText& l) {
    l._emtyIfZero = true;
    l._bar = &bar;
  });
  StepFrames(1);
  label.UpdateNumber(0, 10);
  EXPECT_EQ(label.ShownText(), "");
  EXPECT_FLOAT_EQ(bar.maxValue(), 10.0f);
  EXPECT_FLOAT_EQ(bar.value(), 0.0f);
  label.UpdateNumber(4);
  EXPECT_FLOAT_EQ(bar.value(), 4.0f);
}

// These pointers do not own anything. They dangle once the object behind them is destroyed.
struct PricedLabel {
  NumberText* label;
  ButtonPainter* painter;
  engine::Image* image;
};

// The button is an object of its own and not the label's parent, so its image can still be read
// after the label is destroyed. Animations are off because a flash would blend the label's colour
// and break the exact comparisons.
PricedLabel MakePricedLabel(float price) {
  engine::GameObject& button = engine::CreateUIObject("Button", nullptr);
  engine::Image& image = button.AddComponent<engine::Image>();
  ButtonPainter& painter = button.AddComponent<ButtonPainter>();
  painter._images = {&image};
  painter._normalColor = engine::Color::green;
  painter._notAvailableColor = engine::Color::red;
  NumberText& label = MakeLabel([&](NumberText& l) {
    l._number = price;
    l._willChangeColor = true;
    l._buttonPainter = &painter;
    l._playerAnimation = false;
  });
  return {&label, &painter, &image};
}

// Covers both sides of the limit for a price of 120: a balance of 119 paints it unavailable and
// 120 already paints it affordable. No frame is stepped between the event and the checks, so the
// repaint has to happen inside the call.
TEST_F(NumberTextTest, PricesArePaintedAgainstTheSceneBalance) {
  auto& manager = engine::CreateGameObject("Prices").AddComponent<NumberPanelsManager>();
  const PricedLabel priced = MakePricedLabel(120.0f);
  StepFrames(1);
  // Until the wallet reports, the balance reads 0.
  EXPECT_EQ(NumberPanelsManager::LastAmount(), 0);
  EXPECT_EQ(priced.label->Color(), kGrey);

  const std::vector<std::tuple<int, engine::Color, engine::Color>> cases{
      {100, kGrey, engine::Color::red},
      {120, kBlack, engine::Color::green},
      {150, kBlack, engine::Color::green},
      {119, kGrey, engine::Color::red},
  };
  // Wired the way the scene binds it to the wallet's balance event.
  engine::Event<int> balanceChanged;
  const engine::Subscription binding =
      balanceChanged.Bind(engine::Ref<NumberPanelsManager>(manager), &NumberPanelsManager::UpadateText);
  for (const auto& [balance, labelColor, buttonColor] : cases) {
    balanceChanged(balance);
    EXPECT_EQ(NumberPanelsManager::LastAmount(), balance);
    EXPECT_EQ(priced.label->Color(), labelColor) << balance;
    EXPECT_EQ(priced.image->color(), buttonColor) << balance;
  }

  // A new price is painted against the remembered balance at once.
  priced.label->UpdateNumber(100);
  EXPECT_EQ(priced.label->Color(), kBlack);
  priced.label->UpdateNumber(200);
  EXPECT_EQ(priced.label->Color(), kGrey);
}

// The last amount still reads 0 without a manager, and 120 is more than that, so any painting
// would turn the label grey and the button red. The label staying black and the image white shows
// that neither was painted.
TEST_F(NumberTextTest, WithoutAManagerLabelsAreNotRepainted) {
  const PricedLabel priced = MakePricedLabel(120.0f);
  StepFrames(1);
  EXPECT_EQ(NumberPanelsManager::Instance(), nullptr);
  EXPECT_EQ(NumberPanelsManager::LastAmount(), 0);
  EXPECT_EQ(priced.label->Color(), kBlack);
  EXPECT_EQ(priced.image->color(), engine::Color::white);
}

// Destruction needs the extra frame to take effect. After it the manager must walk its labels
// without meeting the destroyed one, and still paint the one that remains.
TEST_F(NumberTextTest, DestroyedLabelsLeaveTheManager) {
  auto& manager = engine::CreateGameObject("Prices").AddComponent<NumberPanelsManager>();
  const PricedLabel kept = MakePricedLabel(50.0f);
  const PricedLabel gone = MakePricedLabel(50.0f);
  StepFrames(1);
  engine::Destroy(gone.label->gameObject());
  StepFrames(1);
  manager.UpadateText(10);
  EXPECT_EQ(kept.label->Color(), kGrey);
  EXPECT_EQ(kept.image->color(), engine::Color::red);
}

// A text is recorded only when it differs from the one before, so frames that repeat a number
// collapse into one entry. The list then has to be exactly 0 to 10, which fails if a number is
// skipped, goes backwards or overshoots.
TEST_F(NumberTextTest, CountingShowsEveryWholeNumberAndReachesTheTarget) {
  NumberText& label = MakeLabel([](NumberText& l) { l._useAbbreviation = false; });
  StepFrames(1);
  // Paused game: the count runs on real time.
  engine::Time::SetTimeScale(0.0f);
  label.AnimateNumber(10);
  std::vector<std::string> seen;
  for (int frame = 0; frame < 80; ++frame) {
    StepFrames(1);
    if (seen.empty() || seen.back() != label.ShownText()) seen.push_back(label.ShownText());
  }
  const std::vector<std::string> expected{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  EXPECT_EQ(seen, expected);
  EXPECT_FLOAT_EQ(label.Number(), 10.0f);
}

// The first count is cut off halfway to 500. The two-second wait is longer than what remains of
// it, so if it were still running the label could end on 500 and not on 20.
TEST_F(NumberTextTest, ANewCountStopsTheRunningOne) {
  NumberText& label = MakeLabel();
  StepFrames(1);
  label.AnimateNumber(500, 1.0f);
  StepSeconds(0.5);
  EXPECT_GT(label.Number(), 0.0f);
  label.AnimateNumber(20, 0.25f, 100);
  StepSeconds(2.0);
  EXPECT_EQ(label.ShownText(), "20");

  // The third argument makes the count begin at 0 and not at the 20 on show. Running down evenly
  // from 20, the value would be about 11 at the midpoint, far above 2.5.
  label.AnimateNumber(2.5f, 0.5f, 0.0f);
  StepSeconds(0.25);
  EXPECT_GT(label.Number(), 0.0f);
  EXPECT_LT(label.Number(), 2.5f);
  StepSeconds(0.5);
  EXPECT_EQ(label.ShownText(), "2.5");
  EXPECT_EQ(label.Format(), "{0:0.0}");
}

// The half second before the update lets the start-up effects die down, so what is measured comes
// from the update alone. Shortly after it the scale is off one and the blue has turned mostly red;
// 0.35 seconds after it both must be back exactly. Mind the two similar fields: _playAnimation is
// set here, while other tests switch off _playerAnimation.
TEST_F(NumberTextTest, PulseAndFlashSettleBack) {
  NumberText& label = MakeLabel([](NumberText& l) {
    l._playAnimation = true;
    l._normalColor = engine::Color::blue;
  });
  StepFrames(1);
  StepSeconds(0.5);
  label.UpdateNumber(5);
  StepSeconds(0.05);
  EXPECT_NE(label.transform().localScale(), engine::Vector3::one);
  EXPECT_GT(label.Color().r, 0.5f);
  EXPECT_LT(label.Color().b, 0.5f);
  StepSeconds(0.3);
  EXPECT_EQ(label.transform().localScale(), engine::Vector3::one);
  EXPECT_EQ(label.Color(), engine::Color::blue);
}

TEST_F(NumberTextTest, WithoutAnimationsTheLabelStaysStill) {
  NumberText& label = MakeLabel([](NumberText& l) { l._playerAnimation = false; });
  StepFrames(1);
  StepSeconds(0.5);
  label.UpdateNumber(5);
  StepSeconds(0.05);
  EXPECT_EQ(label.transform().localScale(), engine::Vector3::one);
  EXPECT_EQ(label.Color(), kBlack);
  // A direct call plays the effects even though the setting keeps updates from doing so.
  label.PlayAnimation(true);
  StepSeconds(0.05);
  EXPECT_NE(label.transform().localScale(), engine::Vector3::one);
  EXPECT_NE(label.Color(), kBlack);
}

// The flash must return to the colour the price calls for, not to the normal one: 50 against a
// balance of 10 ends grey, where the normal colour would be black.
TEST_F(NumberTextTest, AFlashOnAGreyedLabelEndsGrey) {
  auto& manager = engine::CreateGameObject("Prices").AddComponent<NumberPanelsManager>();
  NumberText& label = MakeLabel([](NumberText& l) {
    l._playAnimation = true;
    l._willChangeColor = true;
  });
  StepFrames(1);
  manager.UpadateText(10);
  label.UpdateNumber(50);
  StepSeconds(0.5);
  EXPECT_EQ(label.Color(), kGrey);
}

// Hiding leaves the scale at zero, so enabling the object has to grow it back or the label would
// be active but invisible.
TEST_F(NumberTextTest, HideShrinksThenDeactivatesAndEnablingGrowsBack) {
  NumberText& label = MakeLabel();
  StepFrames(1);
  label.Hide(0.2f);
  StepSeconds(0.3);
  EXPECT_FALSE(label.gameObject().activeSelf());
  EXPECT_EQ(label.transform().localScale(), engine::Vector3::zero);
  label.gameObject().SetActive(true);
  StepSeconds(0.6);
  EXPECT_EQ(label.transform().localScale(), engine::Vector3::one);
}

// No frame is stepped here on purpose: the colour and the font must be in place as soon as the
// label wakes, before it starts. The font is taken only by the label that localizes.
TEST_F(NumberTextTest, WakingPaintsTheNormalColourAndTakesTheLanguageFont) {
  LabelLocalization::SetFont("NotoSansArabic");
  NumberText& localized = MakeLabel([](NumberText& l) { l._normalColor = engine::Color::cyan; });
  NumberText& fixed = MakeLabel([](NumberText& l) { l._localize = false; });
  EXPECT_EQ(localized.Color(), engine::Color::cyan);
  EXPECT_EQ(TextOf(localized).font, "NotoSansArabic");
  EXPECT_EQ(TextOf(fixed).font, "");
}

// Each key lists its texts in the order of the languages, so index 1 picks the Russian ones. The
// update to 5 comes before the switch, which shows that the text is rebuilt from the current
// number and not from the initial 4. The rebuild happens inside SetLanguage, with no frame in
// between, and the label that does not localize keeps showing the raw key.
TEST_F(NumberTextTest, TranslatedPartsFollowALanguageChangeAtOnce) {
  engine::Localization::Install(
      engine::TranslationTable({{"English", "en", "Sans", "", false, ""}, {"Russian", "ru", "Serif", "", false, ""}},
                               {{"level_header", {"Lv. ", "Ур. "}}, {"kg", {" kg", " кг"}}}),
      0);
  LabelLocalization::SetTranslator([](const std::string& key) { return engine::Localization::GetTranslate(key); });
  NumberText& level = MakeLabel([](NumberText& l) {
    l._number = 4.0f;
    l._header = "level_header";
    l._outer = "kg";
  });
  NumberText& fixed = MakeLabel([](NumberText& l) {
    l._number = 4.0f;
    l._header = "level_header";
    l._localize = false;
  });
  StepFrames(1);
  level.UpdateNumber(5);
  EXPECT_EQ(level.ShownText(), "Lv. 5 kg");

  engine::Localization::SetLanguage(1);
  EXPECT_EQ(level.ShownText(), "Ур. 5 кг");
  EXPECT_EQ(level.Number(), 5.0f);
  EXPECT_EQ(fixed.ShownText(), "level_header4");
}

}  // namespace
}  // namespace game
