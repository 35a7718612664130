/*
 * Runs the compass against a small quest game and hand-made fish, to pin down which quest it
 * guides, which fish it points at and when it hides. The fixture wires the compass on an inactive
 * object, the tests start the quest and spawn fish in the order they want to examine, and Open()
 * then lets the compass run. After that a test changes one thing, calls Update() or steps frames,
 * and reads back the quest, the arrow's angle and the distance text.
 */
#include "dive/AliveFishManager.h"
#include "dive/Compas.h"

#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "quests/QuestsFixture.h"
#include "scenes/DiveFish.h"
#include "ui/LabelLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Vector2;

/// A diver at the origin with the compass, fish that carry tuna or not, and the
/// registry with the main line's tuna quest; the fish register with the scene's manager.
class CompasTest : public test::QuestsTest {
 protected:
  void SetUp() override {
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    Start();
    engine::CreateGameObject("Fish").AddComponent<game::AliveFishManager>();
    engine::GameObject& diver = engine::CreateGameObject("Player");
    player = &diver.AddComponent<game::PlayerPresenter>();
    engine::GameObject& view = engine::CreateGameObject("View");
    engine::GameObject& arrow = engine::CreateGameObject("Arrow");
    engine::GameObject& holder = engine::CreateGameObject("Compas");
    // Stays inactive while the references below are filled in; Open() activates it once the test
    // has set its scene.
    holder.SetActive(false);
    compass = &holder.AddComponent<game::Compas>();
    compass->_player = player;
    compass->_view = &view;
    compass->_parrent = &arrow.transform();
    compass->_distanceText = &view.AddComponent<engine::Text>();
    // The distance is written in the language's unit.
    game::LabelLocalization::SetTranslator(
        [](const std::string& key) { return key == "compass_distance" ? std::string("{0} м") : key; });
  }

  void TearDown() override {
    // The fish were spawned from entries this fixture owns, so they are destroyed here, before the
    // fixture's members go.
    for (engine::GameObject* fish : spawned) engine::Destroy(*fish);
    StepFrames(1);
  }

  game::FishPresenter& Spawn(Vector2 at, bool carriesTuna) {
    auto entry = std::make_unique<game::Fish>();
    // Ids count up from 100, so the second fish of a test gets 101 and no two entries share one.
    entry->_id = 100 + static_cast<int>(_entries.size());
    entry->_info._name = "Test fish";
    entry->_fishView._prefab = "fish_sardine";
    if (carriesTuna) entry->_fishInfo._loot = {tuna};
    _entries.push_back(std::move(entry));
    game::FishPresenter& fish = game::SpawnFish(*_entries.back(), at);
    spawned.push_back(&fish.gameObject());
    return fish;
  }

  void Open() {
    compass->gameObject().SetActive(true);
    StepFrames(2);
  }

  game::PlayerPresenter* player = nullptr;
  game::Compas* compass = nullptr;
  std::vector<engine::GameObject*> spawned;

 private:
  std::vector<std::unique_ptr<game::Fish>> _entries;
};

TEST_F(CompasTest, PointsAtTheNearestCarrierAndHidesWithinFourUnitsOfIt) {
  game::QuestsSystem::StartQuest(*catchTuna);
  game::FishPresenter& near = Spawn({0.0f, 6.0f}, true);
  Spawn({-3.0f, 0.0f}, false);  // nearer, but without tuna
  Spawn({20.0f, 0.0f}, true);
  Open();
  ASSERT_EQ(compass->GuidedQuest(), catchTuna);
  ASSERT_TRUE(compass->Shown());
  EXPECT_EQ(compass->_distanceText->text(), "6.0 м");
  EXPECT_NEAR(compass->_parrent->eulerAngles().z, 90.0f, 0.5f) << "straight up";

  struct Case {
    float distance;
    bool shown;
  };
  // Four units exactly already hides it. The carrier at x = 20 is still there, so hiding also
  // shows that the compass does not switch to a farther fish.
  for (const Case c : {Case{4.1f, true}, Case{4.0f, false}, Case{3.0f, false}}) {
    near.transform().SetPosition({0.0f, c.distance, 0.0f});
    compass->Update();
    EXPECT_EQ(compass->Shown(), c.shown) << c.distance;
  }

  player->IsAvailable = false;  // in a submarine
  // Nine units is far enough to be shown, so only the unavailable player can be the cause of
  // hiding.
  near.transform().SetPosition({0.0f, 9.0f, 0.0f});
  compass->Update();
  EXPECT_FALSE(compass->Shown());
}

TEST_F(CompasTest, WithoutAQuestToGuideItStaysHiddenAndPicksTheQuestUpOnceStarted) {
  Spawn({0.0f, 8.0f}, true);
  Open();
  EXPECT_EQ(compass->GuidedQuest(), nullptr);
  EXPECT_FALSE(compass->Shown());
  game::QuestsSystem::StartQuest(*catchTuna);
  // The fish was in reach all along; one update after the start is enough to choose the quest.
  compass->Update();
  EXPECT_EQ(compass->GuidedQuest(), catchTuna);
  EXPECT_TRUE(compass->Shown());
}

TEST_F(CompasTest, FishThatSpawnAfterTheQuestWasChosenArePointedAt) {
  game::QuestsSystem::StartQuest(*catchTuna);
  Open();
  ASSERT_EQ(compass->GuidedQuest(), catchTuna);
  EXPECT_FALSE(compass->Shown()) << "nothing to point at yet";
  Spawn({0.0f, 7.0f}, true);
  StepFrames(2);
  EXPECT_TRUE(compass->Shown());
  EXPECT_EQ(compass->_distanceText->text(), "7.0 м");
}

TEST_F(CompasTest, ACompletedQuestIsNoLongerGuided) {
  game::QuestsSystem::StartQuest(*catchTuna);
  Spawn({0.0f, 8.0f}, true);
  Open();
  ASSERT_TRUE(compass->Shown());
  // The carrier stays at eight units, so the compass hides because of the quest and not the
  // distance.
  game::QuestsSystem::CompleteQuest(*catchTuna, false);
  compass->Update();
  EXPECT_EQ(compass->GuidedQuest(), nullptr);
  EXPECT_FALSE(compass->Shown());
}

}  // namespace
