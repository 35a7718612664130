/*
 * Checks the comparison of progress with target, the display names made from class names, and the
 * filling of placeholders in translated texts. The first two are tested without a running game.
 * The text test uses the QuestsTest fixture, because its quests need a started registry before
 * they can be started and count progress.
 */
#include "quests/QuestCompletedCondition.h"
#include "quests/CratesQuest.h"
#include "ui/LabelLocalization.h"
#include "QuestsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::QuestCompletedCondition;

// Progress is the left operand, so Less holds for 2 against 3. Each condition has one row that
// holds and one that fails.
TEST(QuestCompletedConditionTest, EachConditionHoldsAsTabled) {
  struct Case {
    QuestCompletedCondition condition;
    int progress;
    int target;
    bool holds;
  };
  const Case cases[] = {
      {QuestCompletedCondition::Less, 2, 3, true},         {QuestCompletedCondition::Less, 3, 3, false},
      {QuestCompletedCondition::LessOrEqual, 3, 3, true},  {QuestCompletedCondition::LessOrEqual, 4, 3, false},
      {QuestCompletedCondition::Equal, 3, 3, true},        {QuestCompletedCondition::Equal, 4, 3, false},
      {QuestCompletedCondition::MoreOrEqual, 3, 3, true},  {QuestCompletedCondition::MoreOrEqual, 2, 3, false},
      {QuestCompletedCondition::More, 4, 3, true},         {QuestCompletedCondition::More, 3, 3, false},
      {QuestCompletedCondition::NotEqual, 1, 0, true},     {QuestCompletedCondition::NotEqual, 0, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::ConditionHolds(c.condition, c.progress, c.target), c.holds)
        << static_cast<int>(c.condition) << " p=" << c.progress << " t=" << c.target;
  }
}

TEST(QuestNameTest, ClassNamesSplitIntoWords) {
  EXPECT_EQ(game::SplitClassName("CratesQuest"), "Crates Quest");
  EXPECT_EQ(game::SplitClassName("BringFoodQuest"), "Bring Food Quest");
  // A run of capitals stays together, and its last capital begins the next word.
  EXPECT_EQ(game::SplitClassName("HTMLParser"), "HTML Parser");
  game::CratesQuest unnamed;
  // An empty name falls back to the split class name. The qualified call below reaches the base
  // Description(), past an override.
  EXPECT_EQ(unnamed.Name(), "Crates Quest");
  unnamed._name = "Treasure";
  EXPECT_EQ(unnamed.Quest::Description(), "Treasure");
}

class QuestTextTest : public test::QuestsTest {};

TEST_F(QuestTextTest, TranslationsFillInProgressTargetAndFood) {
  // Unknown keys come back unchanged. The dish "Tuna roll" is looked up as "tuna_roll".
  game::LabelLocalization::SetTranslator([](const std::string& key) -> std::string {
    if (key == "twice") return "[progress] of [targetProgress], still [progress]";
    if (key == "bring_food_quest") return "Serve [dish]: [progress]/[targetProgress]";
    if (key == "tuna_roll") return "Tuna Roll";
    return key;
  });
  Start();
  // No scripted day contains this quest, so it is started by hand.
  game::QuestsSystem::StartQuest(*dailyServe);
  dailyServe->UpdateQuestData(1);
  EXPECT_EQ(dailyServe->Quest::GetTranslation("twice"), "1 of 2, still 1");
  EXPECT_EQ(dailyServe->Description(), "Serve Tuna Roll: 1/2");
  EXPECT_EQ(dailyServe->ConditionDescription(), "1/2");
  // The ids are built from names or kinds, not from the icon and image fields the fixture sets.
  EXPECT_EQ(dailyServe->NotificationBigImageID(), "sushi_tuna_roll");
  EXPECT_EQ(catchTuna->NotificationBigImageID(), "fish_tuna");
  EXPECT_EQ(knifeTo3->NotificationBigImageID(), "knife");
}

}  // namespace
