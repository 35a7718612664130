/*
 * Checks the two rules behind an upgrade row, without building a screen: which buttons its state
 * allows, and when the free video upgrade is offered. Both are plain functions of their arguments.
 */
#include "economy/UpgradeButtons.h"

#include <gtest/gtest.h>

namespace {

using game::EquipmentType;

TEST(UpgradeButtonsTest, ARowShowsExactlyTheButtonsItsStateAllows) {
  struct Case {
    bool video, enoughMoney, locked;
    bool skip, videoButton, gold, gems;
  };
  // A lock outranks everything, then the video offer, and only then does the balance choose
  // between gold and gems. No case shows gold and gems together.
  const Case cases[] = {
      {false, true, false, false, false, true, false},  // affordable: gold
      {false, false, false, false, false, false, true},  // short: gems
      {true, false, false, true, true, false, false},   // video offer
      {true, true, true, false, false, false, false},   // locked: nothing at all
      {false, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    const game::UpgradeButtons shown = game::VisibleUpgradeButtons(c.video, c.enoughMoney, c.locked);
    EXPECT_EQ(shown.skip, c.skip);
    EXPECT_EQ(shown.video, c.videoButton);
    EXPECT_EQ(shown.gold, c.gold);
    EXPECT_EQ(shown.gems, c.gems) << c.video << c.enoughMoney << c.locked;
  }
}

TEST(UpgradeButtonsTest, TheVideoOfferComesAfterTheThirdUpgradeOfAVisitAndNeverOnTheKnife) {
  // The count runs down by one per upgrade, and the offer stands at just one value of it: three
  // below the start after the tutorial, one below the start during it.
  int count = game::StartingUpgradesCount(true);
  for (int upgrade = 1; upgrade <= 3; ++upgrade) {
    EXPECT_FALSE(game::OffersVideoUpgrade(count, EquipmentType::AirTank)) << "before upgrade " << upgrade;
    --count;
  }
  for (EquipmentType type : {EquipmentType::AirTank, EquipmentType::DivingSuit, EquipmentType::Inventory,
                             EquipmentType::Harpoon}) {
    EXPECT_TRUE(game::OffersVideoUpgrade(count, type));
  }
  EXPECT_FALSE(game::OffersVideoUpgrade(count, EquipmentType::Knife));
  EXPECT_FALSE(game::OffersVideoUpgrade(count - 1, EquipmentType::AirTank)) << "any further upgrade ends it";
  EXPECT_TRUE(game::OffersVideoUpgrade(game::StartingUpgradesCount(false) - 1, EquipmentType::Harpoon))
      << "during the tutorial the first upgrade brings it";
}

}  // namespace
