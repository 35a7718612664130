/*
 * Checks how food quests become guests of the bar and how the customer spawner asks the quest
 * system about them. QuestGuestTemplates goes through a quest library and gives its food quests
 * the looks named in the layout. ConnectQuestGuests fills the spawner's hooks, which the tests
 * call directly instead of playing an evening. The hook tests call Start first, since those hooks
 * work on the running QuestsSystem.
 */
#include "../quests/QuestsFixture.h"

#include "bar/CustomerAnimations.h"
#include "bar/CustomerSpawner.h"
#include "engine/core/Prefab.h"
#include "scenes/BarQuestGuests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::QuestStatus;

class BarQuestGuestsTest : public test::QuestsTest {
 protected:
  // Two looks are fewer than the three food quests used below, so the looks have to repeat.
  BarQuestGuestsTest() {
    layout.questGuestLooks = {"look_a", "look_b"};
    layout.questBadge = "badge";
  }

  /// The look a guest built from the template shows.
  static std::string LookOf(const game::CustomerSpawner::QuestCustomerTemplate& questGuest) {
    // The look sits in the guest's animation component, so the prefab is instantiated before it
    // can be read.
    game::QuestCustomer& guest = engine::Instantiate(questGuest._prefab);
    return guest.GetComponent<game::CustomerAnimations>()->_skins.at(0)->name();
  }

  game::BarLayout layout;
};

TEST_F(BarQuestGuestsTest, EveryFoodQuestBringsItsGuestInTheLooksInTurn) {
  auto main = std::make_unique<game::SequenceQuestList>();
  auto daily = std::make_unique<game::DailyQuestList>();
  // These plain pointers stay valid when the lists move into the library: moving a unique_ptr
  // changes the owner, not the address of the quest.
  std::vector<const game::Quest*> food;
  const auto add = [&food](std::vector<std::unique_ptr<game::Quest>>& list, bool isFood) {
    // Both branches are converted to the base pointer because the two sides of ?: need a common
    // type.
    list.push_back(isFood ? std::unique_ptr<game::Quest>(std::make_unique<game::BringFoodQuest>())
                          : std::unique_ptr<game::Quest>(std::make_unique<game::CratesQuest>()));
    if (isFood) food.push_back(list.back().get());
  };
  // Three of the five quests are food quests, spread over the main line and the epic daily pool.
  // The crate quests in between must neither produce a guest nor use up a look.
  add(main->_quests, true);
  add(main->_quests, false);
  add(main->_quests, true);
  add(daily->_defaultQuests, false);
  add(daily->_epicQuests, true);
  // Taken before the moves below, which leave main and daily empty.
  game::SequenceQuestList* ownMain = main.get();
  game::DailyQuestList* ownDaily = daily.get();
  std::vector<std::unique_ptr<game::QuestList>> lists;
  lists.push_back(std::move(main));
  lists.push_back(std::move(daily));
  const game::QuestLibrary library(std::move(lists), ownMain, ownDaily);

  const auto templates = game::QuestGuestTemplates(library, layout);
  ASSERT_EQ(templates.size(), food.size());
  // The turn runs on from the main line into the daily quests: the third guest has index 2, and
  // with two looks that comes back to the first.
  const char* looks[] = {"look_a", "look_b", "look_a"};
  for (std::size_t i = 0; i < templates.size(); ++i) {
    EXPECT_EQ(templates[i]._questsToCome, std::vector<const game::Quest*>{food[i]}) << i;
    EXPECT_EQ(LookOf(templates[i]), looks[i]) << i;
  }
}

TEST_F(BarQuestGuestsTest, TheEveningAsksTheRegistryWhichQuestsAreActive) {
  Start();
  auto& spawner = engine::CreateGameObject("CustomerSpawner").AddComponent<game::CustomerSpawner>();
  // The library is empty, yet the hook knows dailyServe, so its answer comes from the quest system
  // and not from the library passed in.
  game::ConnectQuestGuests(spawner, game::QuestLibrary{}, layout);
  EXPECT_FALSE(spawner._hooks.isQuestActive(*dailyServe));
  game::QuestsSystem::StartQuest(*dailyServe);
  EXPECT_TRUE(spawner._hooks.isQuestActive(*dailyServe));
}

// Every evening of a player still in the tutorial ends with the main line moving on to
// its third quest; one that is running or done stays as it is.
TEST_F(BarQuestGuestsTest, ATutorialEveningMovesTheMainLineOnToItsThirdQuestOnce) {
  enum class Before { NotStarted, Active, Completed };
  struct Case {
    Before before;
    QuestStatus after;
    bool startsAgain;
  };
  const Case cases[] = {
      {Before::NotStarted, QuestStatus::Active, true},
      {Before::Active, QuestStatus::Active, false},
      {Before::Completed, QuestStatus::Completed, false},
  };
  for (const Case& c : cases) {
    Start();
    auto& spawner = engine::CreateGameObject("CustomerSpawner").AddComponent<game::CustomerSpawner>();
    game::ConnectQuestGuests(spawner, game::QuestLibrary{}, layout);
    // A completed quest goes through both steps, since it is started before it is completed.
    if (c.before != Before::NotStarted) game::QuestsSystem::StartQuest(*mainCrates);
    if (c.before == Before::Completed) game::QuestsSystem::CompleteQuest(*mainCrates, false);
    int starts = 0;
    // Subscribed after the preparation, so a start made there is not counted. Comparing addresses
    // counts mainCrates alone, adding 1 for it and 0 for other quests.
    auto started = game::QuestsSystem::OnQuestStarted.Subscribe([&](game::Quest& quest) { starts += &quest == mainCrates; });

    spawner._hooks.tutorialEveningEnded();
    EXPECT_EQ(mainCrates->Status(), c.after) << static_cast<int>(c.before);
    EXPECT_EQ(starts, c.startsAgain ? 1 : 0) << static_cast<int>(c.before);
    EXPECT_EQ(mainList->CurrentQuest(), mainCrates) << static_cast<int>(c.before);

    // The quest system and the spawner go away and a frame passes before the next case calls
    // Start, so that a case does not inherit the quest status of the one before.
    engine::Destroy(game::QuestsSystem::Instance()->gameObject());
    engine::Destroy(spawner.gameObject());
    StepFrames(1);
  }
}

}  // namespace
