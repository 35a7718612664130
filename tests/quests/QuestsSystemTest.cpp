/*
 * Drives the quest registry through its static calls and through game events such as a caught fish
 * or an opened crate, then checks statuses, the current quest and the stored progress. Start()
 * creates the registry and runs its first daily check, so two daily quests are active from then on
 * in a fresh game. Restart() takes the registry down, reads the record back from its stored text
 * and starts a new registry, which shows what survives between runs.
 */
#include "QuestsFixture.h"

#include "record/PlayerDataSaver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using game::QuestStatus;
using game::QuestsSystem;

class QuestsSystemTest : public test::QuestsTest {
 protected:
  // Counts the registry's events.
  void Listen() {
    // Events are kept as text in the order they are raised, so a test can check the sequence and
    // not just the number. Call it after Start() to leave out what the first daily check raises.
    // The handlers capture this, so the subscriptions are held by the test object.
    _subs.push_back(QuestsSystem::OnQuestStarted.Subscribe([this](game::Quest& q) { events.push_back("start " + Key(q)); }));
    _subs.push_back(QuestsSystem::OnQuestCompleted.Subscribe([this](game::Quest& q) { events.push_back("done " + Key(q)); }));
    _subs.push_back(QuestsSystem::OnQuestDropped.Subscribe([this](game::Quest& q) { events.push_back("drop " + Key(q)); }));
  }
  // Gives names such as "Daily0". The quest must already be bound to a list.
  static std::string Key(const game::Quest& quest) { return quest.QuestList()->Name() + std::to_string(quest.Id()); }

  /// The game quits and starts again on the stored record.
  void Restart() {
    // The frame step completes the destruction. Without it the old registry would still be there
    // when Start() makes the new one, and the newcomer would destroy itself.
    engine::Destroy(QuestsSystem::Instance()->gameObject());
    StepFrames(1);
    Load();
    Start();
  }

  std::vector<std::string> events;

 private:
  std::vector<engine::Subscription> _subs;
};

TEST_F(QuestsSystemTest, FirstRunRenewsWithTheFirstPatternAndPersistsProgress) {
  Start();
  EXPECT_EQ(game::PlayerData::Instance->DailyQuestsRefreshed, 1);
  EXPECT_EQ(dailyList->TodayQuests(), (std::vector<game::Quest*>{dailyCrates, dailyDives}));
  EXPECT_EQ(StatusOf(dailyCrates), QuestStatus::Active);
  dailyCrates->UpdateQuestData(1);
  QuestsSystem::SaveActiveQuestsData();
  // Progress is stored by list name, then by quest id. An active quest without progress is stored
  // too, as 0, while "Main" has an empty map because its first quest is merely available.
  const auto& saved = *(*game::PlayerData::Instance->QuestSaveData)["Daily"];
  EXPECT_EQ(saved.at(dailyCrates->Id()), 1);
  EXPECT_EQ(saved.at(dailyDives->Id()), 0);
  EXPECT_TRUE((*game::PlayerData::Instance->QuestSaveData)["Main"]->empty());
}

TEST_F(QuestsSystemTest, StatusTransitions) {
  Start();
  Listen();
  // Starting an active quest changes nothing and raises nothing.
  QuestsSystem::StartQuest(*dailyCrates);
  EXPECT_TRUE(events.empty());

  // Dropping puts an active quest back to Locked and stops it from counting.
  QuestsSystem::DropQuest(*dailyCrates);
  EXPECT_EQ(StatusOf(dailyCrates), QuestStatus::Locked);
  EXPECT_FALSE(QuestsSystem::GetEnabled(*dailyCrates));

  // The second argument asks for the next quest to be started. In the daily list nothing follows,
  // so "done Daily1" is the one event from this call.
  QuestsSystem::CompleteQuest(*dailyDives, true);
  EXPECT_EQ(StatusOf(dailyDives), QuestStatus::Completed);
  QuestsSystem::ResetQuest(*dailyDives);
  EXPECT_EQ(StatusOf(dailyDives), QuestStatus::Locked);

  // The main line is never dropped nor reset.
  mainList->SetCurrentQuest(0);
  QuestsSystem::DropQuest(*catchTuna);
  QuestsSystem::ResetQuest(*catchTuna);
  EXPECT_EQ(StatusOf(catchTuna), QuestStatus::Active);
  // The reset of the daily quest and the refused calls on the main quest leave no entry. "start
  // Main0" comes from making quest 0 current.
  EXPECT_EQ(events, (std::vector<std::string>{"drop Daily0", "done Daily1", "start Main0"}));
  EXPECT_EQ(QuestsSystem::ActiveQuests(), (std::vector<game::Quest*>{catchTuna}));
}

TEST_F(QuestsSystemTest, MainLineAdvancesOneQuestAtATime) {
  Start();
  mainList->SetCurrentQuest(0);
  // Two fish against a target of 1: the surplus completes nothing further. The knife quest becomes
  // active and the crates quest behind it stays locked.
  game::BringIngredientQuest::OnFishAdded.Invoke(*tuna, 2);
  EXPECT_EQ(StatusOf(catchTuna), QuestStatus::Completed);
  EXPECT_EQ(mainList->CurrentQuest(), knifeTo3);
  EXPECT_EQ(StatusOf(knifeTo3), QuestStatus::Active);
  EXPECT_EQ(StatusOf(mainCrates), QuestStatus::Locked);
  EXPECT_EQ(mainList->CompletedQuests(), (std::vector<game::Quest*>{catchTuna}));
  EXPECT_EQ(mainList->NextQuests(), (std::vector<game::Quest*>{mainCrates, wasabi}));

  // The last quest stays current once done.
  mainList->SetCurrentQuest(3);
  // One event completes the quest, although its target is 2.
  game::WasabiBoardQuest::OnTutorialCompleted.Invoke();
  EXPECT_EQ(StatusOf(wasabi), QuestStatus::Completed);
  EXPECT_EQ(mainList->CurrentQuest(), wasabi);
  EXPECT_TRUE(mainList->NextQuests().empty());
}

TEST_F(QuestsSystemTest, WithoutStartNextTheCompletedQuestStaysCurrent) {
  // The fixture sets this flag on the whole main line; clearing it leaves the completed quest
  // current and the knife quest locked.
  catchTuna->_startNextOnFinish = false;
  Start();
  mainList->SetCurrentQuest(0);
  game::BringIngredientQuest::OnFishAdded.Invoke(*tuna, 1);
  EXPECT_EQ(mainList->CurrentQuest(), catchTuna);
  EXPECT_EQ(StatusOf(knifeTo3), QuestStatus::Locked);
}

TEST_F(QuestsSystemTest, BootRepairCompletesWithoutStartingTheNext) {
  Start();
  // The false wins over the quest's own start-next flag, which is set here. The quest is completed
  // straight from Available, without having been active.
  QuestsSystem::CompleteQuest(*catchTuna, false);
  EXPECT_EQ(StatusOf(catchTuna), QuestStatus::Completed);
  EXPECT_EQ(StatusOf(knifeTo3), QuestStatus::Locked);
}

TEST_F(QuestsSystemTest, StoredActiveQuestsAreCurrentAndCountingWhenTheRegistryStarts) {
  (*game::PlayerData::Instance->Quests)["Main"][2] = QuestStatus::Active;
  // Index 2 of "Main" is the crates quest. Its stored status must be in place before this call, in
  // which the registry picks up the active quests.
  Start();
  EXPECT_EQ(mainList->CurrentQuest(), mainCrates);
  EXPECT_TRUE(QuestsSystem::GetEnabled(*mainCrates));
  game::CratesQuest::OnCrateOpened.Invoke();
  EXPECT_EQ(mainCrates->Progress(), 1);
}

TEST_F(QuestsSystemTest, AQuestHalfDoneBeforeARestartIsHalfDoneAfterIt) {
  Start();
  // Raised from 2, so that two crates leave the quest half done instead of completing it.
  dailyCrates->_targetProgress = 4;
  game::CratesQuest::OnCrateOpened.Invoke();
  game::CratesQuest::OnCrateOpened.Invoke();
  // Nothing is saved by hand before this, so the progress has to reach the record without the
  // test's help.
  Restart();
  EXPECT_EQ(dailyCrates->Progress(), 2);
  game::CratesQuest::OnCrateOpened.Invoke();
  EXPECT_EQ(dailyCrates->Progress(), 3) << "counting goes on from it";
}

// Each stored entry stands alone: one out of place starts its quest again, the others
// are put back.
TEST_F(QuestsSystemTest, AStoredProgressOutOfPlaceFallsBackAndKeepsTheOthers) {
  Start();
  // Raised so that the stored 2 and 3 lie below the targets and count as progress of an unfinished
  // quest.
  dailyCrates->_targetProgress = 4;
  dailyDives->_targetProgress = 5;
  struct Case {
    std::map<std::int32_t, std::int32_t> stored;
    int crates;
    int dives;
  };
  const int crates = dailyCrates->Id();
  const int dives = dailyDives->Id();
  // In order: both entries valid; a negative one; one equal to the target of 4, which is already
  // too high for an active quest; an extra id that no quest has; and a missing entry. A bad or
  // missing entry reads as 0, and dives keeps its 3 throughout.
  const Case cases[] = {
      {{{crates, 2}, {dives, 3}}, 2, 3},
      {{{crates, -1}, {dives, 3}}, 0, 3},
      {{{crates, 4}, {dives, 3}}, 0, 3},
      {{{crates, 2}, {dives, 3}, {99, 5}}, 2, 3},
      {{{dives, 3}}, 0, 3},
  };
  for (const Case& c : cases) {
    (*game::PlayerData::Instance->QuestSaveData)["Daily"] = c.stored;
    // Marks the hand-made entry for writing; the flush inside Restart() then puts it into the
    // stored text that is read back.
    game::PlayerDataSaver::Save();
    Restart();
    EXPECT_EQ(dailyCrates->Progress(), c.crates) << "crates stored " << (c.stored.count(crates) ? c.stored.at(crates) : -99);
    EXPECT_EQ(dailyDives->Progress(), c.dives);
    EXPECT_EQ(StatusOf(dailyCrates), QuestStatus::Active) << "an entry out of place completes nothing";
  }
}

TEST_F(QuestsSystemTest, TryGetActiveQuestPrefersTheMainLine) {
  Start();
  mainList->SetCurrentQuest(2);
  // The list on the next line has the daily quest first, so the main quest is chosen by preference
  // and not by position. With no active quest of the type the result is null.
  EXPECT_EQ(QuestsSystem::TryGetActiveQuest<game::CratesQuest>(), mainCrates);
  EXPECT_EQ(QuestsSystem::GetActiveQuests<game::CratesQuest>(), (std::vector<game::CratesQuest*>{dailyCrates, mainCrates}));
  EXPECT_EQ(QuestsSystem::TryGetActiveQuest<game::SubmarineQuest>(), nullptr);
}

TEST_F(QuestsSystemTest, ASecondRegistryDestroysItself) {
  Start();
  // This runs Init() on the second registry as well. The refresh count staying at 1 shows that it
  // did not renew the daily quests again.
  game::QuestsSystem& second = Start();
  StepFrames(1);
  // Only the address is compared; after the frame step the object itself must not be used.
  EXPECT_NE(QuestsSystem::Instance(), &second);
  EXPECT_EQ(game::PlayerData::Instance->DailyQuestsRefreshed, 1);
}

}  // namespace
