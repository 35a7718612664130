/*
 * Checks the submarine chooser from the hold that opens it to the ride, its fades and the
 * recharging that follows. Holding by a submarine unlocks it and opens the chooser, which takes
 * the player out of play; selecting another one moves the player, unlocks the target and raises
 * the static ride event. The unlocked ids live in the shared player record, so the tests both read
 * and write them there. The tests step time to just before and just after each deadline, which
 * makes the order and length of the steps matter.
 */
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerPresenter.h"
#include "dive/Submarine.h"
#include "dive/SubmarineManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "quests/QuestsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Two submarines, A (id 0, shallow) and B (id 1, deep), their manager with a fade, and a
/// diver over the quests' loaded record.
class SubmarineManagerTest : public test::QuestsTest {
 protected:
  SubmarineManagerTest() {
    engine::GameObject& diver = engine::CreateGameObject("Player");
    diver.AddComponent<engine::Rigidbody2D>();
    player = &diver.AddComponent<game::PlayerPresenter>();
    tank = &diver.AddComponent<game::PlayerHydrogen>();
    player->_playerHydrogen = tank;
    engine::GameObject& object = engine::CreateGameObject("SubmarineManager");
    manager = &object.AddComponent<game::SubmarineManager>();
    manager->_player = player;
    manager->_loading = &engine::CreateUIObject("Fade", nullptr).AddComponent<engine::Image>();
    // The manager has to exist before this, because Make adds each submarine to its list. A is
    // added first, so it comes before B in that list.
    a = &Make(0, {0.0f, -10.0f});
    b = &Make(1, {20.0f, -60.0f});
    used = game::SubmarineManager::OnSubmarineUsed.Subscribe([this](game::Submarine& s) { rides.push_back(&s); });
    StepFrames(1);
  }

  game::Submarine& Make(std::int32_t id, engine::Vector2 at) {
    engine::GameObject& object = engine::CreateGameObject("Submarine");
    object.transform().SetPosition({at.x, at.y, 0.0f});
    object.AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
    auto& submarine = object.AddComponent<game::Submarine>();
    submarine._id = id;
    submarine._waitTime = 0.5f;
    submarine._submarineGraphics = &engine::CreateGameObject("Model", &object.transform());
    manager->_submarines.emplace_back(submarine);
    return submarine;
  }

  /// Holds by `submarine` until it opens the chooser.
  void Use(game::Submarine& submarine) {
    submarine.Interact();
    // The hold is set to 0.5 s in Make; the extra 0.05 s carries it past its end.
    StepSeconds(0.55);
  }

  static std::vector<std::int32_t> Unlocked() { return *game::PlayerData::Instance->AvailableSubmarines; }

  game::PlayerPresenter* player = nullptr;
  game::PlayerHydrogen* tank = nullptr;
  game::SubmarineManager* manager = nullptr;
  game::Submarine* a = nullptr;
  game::Submarine* b = nullptr;
  engine::Subscription used;
  std::vector<game::Submarine*> rides;
};

// The seconds stepped after Select add up along one timeline that starts with the ride, so
// changing one step shifts all later checks.
TEST_F(SubmarineManagerTest, RidingFromAToBUnlocksBothAndLeavesBothRechargingForThirtySeconds) {
  Use(*a);
  ASSERT_TRUE(manager->IsOpen());
  EXPECT_EQ(Unlocked(), (std::vector<std::int32_t>{0})) << "unlocked for good on use";
  EXPECT_FALSE(player->IsAvailable);
  EXPECT_FLOAT_EQ(tank->_usageAmount, 0.0f) << "no air is used while choosing";
  ASSERT_EQ(manager->OfferCount(), 2u) << "A, then B for a video (an early id is always within reach)";
  EXPECT_EQ(manager->Offer(manager->Index()), a);
  EXPECT_TRUE(rides.empty()) << "using a submarine is not a ride";

  // The chooser opened on A, the submarine in use, so one step forward reaches B.
  manager->Next();
  manager->Select();
  EXPECT_EQ(rides, (std::vector<game::Submarine*>{b}));
  EXPECT_EQ(Unlocked(), (std::vector<std::int32_t>{0, 1}));
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_FLOAT_EQ(player->transform().position().x, 20.0f);
  // B lies at y = -60, so the player comes out 2 above it.
  EXPECT_FLOAT_EQ(player->transform().position().y, -58.0f);

  StepSeconds(5.9);
  // At 5.9 s the two fades of 3 s each are not quite over; the next step reaches 6.1 s.
  EXPECT_FALSE(player->IsAvailable) << "out of play through both fades";
  StepSeconds(0.2);
  EXPECT_TRUE(player->IsAvailable);
  EXPECT_FLOAT_EQ(tank->_usageAmount, 0.5f);
  // A recharges from the ride's start, B from its arrival: the 3 s fade to black, then its
  // 3 s arrival while the screen clears.
  StepSeconds(23.7);
  // This is 29.8 s into the ride, just short of A's thirty seconds; the next step reaches 30.1 s.
  EXPECT_FALSE(a->Interactable());
  StepSeconds(0.3);
  EXPECT_TRUE(a->Interactable());
  EXPECT_FALSE(b->Interactable());
  StepSeconds(5.7);
  // B starts its thirty seconds about 6 s into the ride, so it is still charging at 35.8 s and
  // ready at 36.3 s.
  EXPECT_FALSE(b->Interactable());
  StepSeconds(0.5);
  EXPECT_TRUE(b->Interactable());
}

TEST_F(SubmarineManagerTest, CancellingTheChooserLeavesTheSubmarineRechargingForOneSecond) {
  Use(*a);
  manager->CloseByButton(0.0f);
  StepFrames(1);
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_TRUE(player->IsAvailable);
  EXPECT_TRUE(rides.empty());
  EXPECT_FALSE(a->Interactable());
  // Together with the frame above, this stays just under the one second of recharging, and the
  // next 0.1 s passes it.
  StepSeconds(0.95);
  EXPECT_FALSE(a->Interactable());
  StepSeconds(0.1);
  EXPECT_TRUE(a->Interactable());
}

TEST_F(SubmarineManagerTest, TheStartingPointChooserOpensOnlyWithAnUnlockedSubmarineAndOffersNoVideo) {
  game::SubmarineManager::FindStartingPosition();
  EXPECT_FALSE(manager->IsOpen()) << "nothing unlocked yet";
  EXPECT_TRUE(player->IsAvailable);

  // With only id 1 in the record, B is the single offer. A is locked and is left out, although a
  // locked submarine was offered for a video in the ordinary chooser.
  game::PlayerData::Instance->AvailableSubmarines = std::vector<std::int32_t>{1};
  game::SubmarineManager::FindStartingPosition();
  ASSERT_TRUE(manager->IsOpen());
  EXPECT_TRUE(manager->StartingPointDecision());
  EXPECT_EQ(manager->Index(), -1) << "staying where the player is comes first";
  ASSERT_EQ(manager->OfferCount(), 1u);
  // At index -1 no submarine is chosen, so selecting neither rides nor closes the chooser.
  manager->Select();
  EXPECT_TRUE(manager->IsOpen()) << "staying put is chosen with the close button";
  manager->Next();
  manager->Select();
  EXPECT_EQ(rides, (std::vector<game::Submarine*>{b}));
}

}  // namespace
