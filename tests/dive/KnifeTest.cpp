/*
 * Swings a knife at fish held in front of the diver and checks the damage, the kill counters and
 * the timing of the swing. The fixture hangs the blade's trigger box, the graphics pivot and both
 * hand constraints on the diver and wires them into the knife. The blow's strength comes from an
 * equipment stat that a test sets before it attacks. Time must be stepped after an attack, because
 * the blade cuts only during the middle part of the swing.
 */
#include "dive/FishFixture.h"
#include "dive/FishHealth.h"
#include "dive/Knife.h"
#include "economy/PlayerEquipment.h"
#include "engine/physics/BoxCollider2D.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using game::PlayerData;

/// The diver with a knife on its front side and a fish within reach of the blade.
class KnifeTest : public test::FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    PlayerData::Instance = std::make_unique<PlayerData>();
    engine::GameObject& knifeObject = engine::CreateGameObject("Knife", &presenter->transform());
    // With a 1 x 1 box centred here, the blade covers x 0 to 1 and y -0.3 to 0.7 in the diver's
    // own coordinates.
    knifeObject.transform().SetLocalPosition({0.5f, 0.2f, 0.0f});
    auto& blade = knifeObject.AddComponent<engine::BoxCollider2D>();
    blade.SetSize({1.0f, 1.0f});
    blade.SetIsTrigger(true);
    engine::GameObject& pivot = engine::CreateGameObject("Pivot", &knifeObject.transform());
    engine::GameObject& leftHand = engine::CreateGameObject("LeftHandIK", &presenter->transform());
    engine::GameObject& rightHand = engine::CreateGameObject("RightHandIK", &presenter->transform());
    knife = &knifeObject.AddComponent<game::Knife>();
    knife->_collider = &blade;
    knife->_movement = movement;
    knife->_graphicsPivot = &pivot.transform();
    knife->_leftHand = &leftHand.AddComponent<engine::TwoBoneIKConstraint>();
    knife->_rightHand = &rightHand.AddComponent<engine::TwoBoneIKConstraint>();
    StepFrames(1);
  }
  // The record is a process-wide instance, so it is dropped here to keep one test's counters out
  // of the next.
  void TearDown() override { PlayerData::Instance.reset(); }

  /// A knife stat of this value at level 1.
  void KnifeValue(float value) {
    engine::GameObject& object = engine::CreateGameObject("Equipment");
    // The stat list is filled in while the object is inactive, so the table already holds the
    // knife stat when it is activated.
    object.SetActive(false);
    auto stat = std::make_shared<game::PlayerEquipment::Stat>();
    stat->_type = game::EquipmentType::Knife;
    stat->_level = 1;
    stat->_defaultValue = value;
    object.AddComponent<game::PlayerEquipment>()._statsList = {stat};
    object.SetActive(true);
  }

  /// A fish that holds still in front of the diver.
  game::FishPresenter& Victim(int id, int health, bool killable = true) {
    game::Fish& entry = Entry({"FishHealth"});
    entry._id = id;
    entry._fishInfo._maxHealth = health;
    entry._fishInfo._canBeKilled = killable;
    return Spawn(entry, {0.95f, 0.3f});
  }

  void Swing() {
    knife->Attack();
    // 0.4 s outlasts a whole swing, so the next attack is not ignored as a press during this one.
    StepSeconds(0.4);
  }

  const game::AchievementsData& Counters() {
    // The achievements record is optional. Creating an empty one on demand lets a case without a
    // kill be read as well, and the returned reference holds until the record is next reset.
    if (!PlayerData::Instance->AchievementsData) PlayerData::Instance->AchievementsData.emplace();
    return *PlayerData::Instance->AchievementsData;
  }

  game::Knife* knife = nullptr;
};

TEST_F(KnifeTest, ABlowDealsTheKnifeStatTruncatedAndOnlyTheKillingBlowIsCountedAndSaved) {
  struct Case {
    int id;
    int health;
    bool killable;
    int left;
    int killed;
    int sharks;
  };
  KnifeValue(12.7f);
  // The stat of 12.7 cuts as 12: 20 - 12 = 8, where rounding up would leave 7. Health is not
  // clamped, so 5 - 12 leaves -7. Ids 4 and 36 count as sharks as well as knife kills, and the
  // fish that can't be killed keeps its 5.
  for (const Case c : {Case{100, 20, true, 8, 0, 0}, Case{101, 12, true, 0, 1, 0}, Case{4, 5, true, -7, 1, 1},
                       Case{36, 12, true, 0, 1, 1}, Case{102, 5, false, 5, 0, 0}}) {
    PlayerData::Instance->AchievementsData.reset();
    // Clears any save still waiting, so that Pending() below answers for this case's blow alone.
    game::PlayerDataSaver::Flush();
    game::FishPresenter& fish = Victim(c.id, c.health, c.killable);
    game::FishHealth& health = *fish.Part<game::FishHealth>();
    knife->Attack();
    StepFrames(3);
    EXPECT_EQ(health.CurrentHealth(), c.health) << "nothing is cut during the lift";
    StepSeconds(0.4);
    EXPECT_EQ(health.CurrentHealth(), c.left) << c.id;
    EXPECT_EQ(game::PlayerDataSaver::Pending(), c.killed > 0) << "a kill saves the record: " << c.id;
    EXPECT_EQ(Counters().KilledWithKnife, c.killed) << c.id;
    EXPECT_EQ(Counters().SharksKilled, c.sharks) << c.id;
    if (c.killed > 0) {
      Swing();  // the carcass, cut again, counts no more
      EXPECT_EQ(Counters().KilledWithKnife, c.killed) << c.id;
    }
    // Each fish spawns at the same spot, so the old one must be gone before the next case swings.
    engine::Destroy(fish.gameObject());
    StepFrames(1);
  }
}

TEST_F(KnifeTest, TheSwingShowsTheKnifeCutsOnlyDuringItsArcAndIgnoresAnotherPress) {
  struct Case {
    game::PlayerMovement::FacingSide side;
    float left;
    float right;
  };
  for (const Case c : {Case{game::PlayerMovement::FacingSide::Right, 0.0f, 1.0f},
                       Case{game::PlayerMovement::FacingSide::Left, 1.0f, 0.0f}}) {
    movement->Side = c.side;
    engine::GameObject& blade = knife->_graphicsPivot->gameObject();
    EXPECT_FALSE(blade.activeSelf());
    EXPECT_FALSE(knife->_collider->enabled());
    int starts = 0;
    int ends = 0;
    auto s1 = knife->_knifeEvents._onAttackStart.Subscribe([&] { ++starts; });
    auto s2 = knife->_knifeEvents._onAttackEnd.Subscribe([&] { ++ends; });
    knife->Attack();
    EXPECT_TRUE(blade.activeSelf());
    // The hand on the side the diver faces takes the full weight and the other stays at 0; both
    // return to 0 when the swing ends.
    EXPECT_FLOAT_EQ(knife->_leftHand->weight(), c.left);
    EXPECT_FLOAT_EQ(knife->_rightHand->weight(), c.right);
    // The checks fall at 0.05 s (lifting), 0.15 s (cutting), 0.30 s (blade off, still attacking)
    // and 0.40 s (over). The second press comes at 0.05 s and must not raise another start event.
    StepSeconds(0.05);
    EXPECT_FALSE(knife->_collider->enabled()) << "lifting";
    knife->Attack();
    StepSeconds(0.1);
    EXPECT_TRUE(knife->_collider->enabled()) << "cutting";
    StepSeconds(0.15);
    EXPECT_FALSE(knife->_collider->enabled()) << "done cutting";
    EXPECT_TRUE(knife->Attacking());
    StepSeconds(0.1);
    EXPECT_FALSE(knife->Attacking());
    EXPECT_FALSE(blade.activeSelf());
    EXPECT_FLOAT_EQ(knife->_leftHand->weight(), 0.0f);
    EXPECT_FLOAT_EQ(knife->_rightHand->weight(), 0.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
  }
}

}  // namespace
