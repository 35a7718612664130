#include "e2e/BoatSteps.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "quests/DailyQuestList.h"
#include "quests/Quest.h"
#include "quests/QuestsSystem.h"
#include "quests/SequenceQuestList.h"
#include "scenes/InputPlayback.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using test::GameDriver;

bool Tappable(const std::string& key) { return game::InputPlayback::FindByText(GameDriver::T(key)) != nullptr; }

// The hub's own buttons (and the diver beside them) lie under every panel the hub
// opens: a panel hides them until it is closed.
TEST(BoatE2ETest, EveryPanelOfTheHubCoversTheHubButtons) {
  GameDriver game;
  test::ArriveOnTheBoat(game);
  struct Panel {
    std::string name;
    std::function<void()> open;
  };
  const std::vector<Panel> panels{
      {"upgrades", [&] { game.Tap(GameDriver::T("boat_upgrades")); }},
      {"shop", [&] { game.Tap(GameDriver::T("shop")); }},
      {"settings", [&] { game.Tap(GameDriver::T("settings")); }},
      {"quests", [&] { game.Tap(GameDriver::T("hub_quests")); }},
      {"quit question", [&] { game.PressKey(engine::Key::Escape); }},
  };
  for (const Panel& panel : panels) {
    ASSERT_TRUE(Tappable("hub_hats")) << panel.name;
    panel.open();
    game.RunFrames(2);
    EXPECT_FALSE(Tappable("hub_hats")) << panel.name;
    EXPECT_FALSE(Tappable("hub_daily_reward")) << panel.name;
    game.PressKey(engine::Key::Escape);
    game.RunFrames(2);
  }
  EXPECT_TRUE(Tappable("hub_hats"));
}

// The hub shows the current quest of the main line and follows it: its progress, the
// next quest once it is done, nothing once the line has run out.
TEST(BoatE2ETest, TheQuestTrackerFollowsTheMainLine) {
  GameDriver game;
  test::ArriveOnTheBoat(game);
  game::SequenceQuestList* main = game::QuestsSystem::MainQuest();
  ASSERT_NE(main, nullptr);
  game::Quest* quest = main->CurrentQuest();
  ASSERT_NE(quest, nullptr);
  auto* text = game.Find("Canvas/QuestTracker/Text")->GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->text().empty());
  EXPECT_EQ(text->text(), quest->ConditionDescription());

  const std::string before = text->text();
  quest->UpdateQuestData(quest->Progress() + 1);
  game.RunFrames(1);
  EXPECT_EQ(text->text(), main->CurrentQuest() ? main->CurrentQuest()->ConditionDescription() : std::string());
  EXPECT_NE(text->text(), before);

  main->SetCurrentQuest(static_cast<int>(main->Quests().size()));
  game.RunFrames(1);
  EXPECT_FALSE(text->enabled());
  EXPECT_FALSE(game.Find("Canvas/QuestTracker/Image")->GetComponent<engine::Image>()->enabled());
}

// The quests button lists today's quests, one row each with its progress, and closes.
TEST(BoatE2ETest, TheQuestsButtonOpensTheDailyBoardWithARowPerQuestOfToday) {
  GameDriver game;
  test::ArriveOnTheBoat(game);
  const std::vector<game::Quest*> today = game::QuestsSystem::DailyQuests()->TodayQuests();
  ASSERT_FALSE(today.empty());
  game.Tap(GameDriver::T("hub_quests"));
  game.RunSeconds(1.5);
  engine::GameObject* screen = game.Find("Canvas/DailyQuests");
  ASSERT_TRUE(screen && screen->activeInHierarchy());
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string row = "Canvas/DailyQuests/Window/Quest" + std::to_string(i);
    ASSERT_NE(game.Find(row), nullptr) << row;
    EXPECT_EQ(game.Find(row)->activeSelf(), i < today.size()) << row;
    if (i < today.size()) {
      EXPECT_EQ(game.TextAt(row + "/Name"), today[i]->Description()) << row;
      EXPECT_EQ(game.TextAt(row + "/Progress"),
                std::to_string(today[i]->Progress()) + "/" + std::to_string(today[i]->TargetProgress()))
          << row;
    }
  }
  // Nothing happened since the snapshot, so the quiet cross is the way out.
  EXPECT_FALSE(game.Shows(GameDriver::T("close")));
  game.Tap("✕");
  EXPECT_FALSE(screen->activeInHierarchy());
}

}  // namespace
