/*
 * Decides by plain rules which upgrade buttons a row shows and when the free video is offered.
 */
#include "economy/UpgradeButtons.h"

namespace game {

UpgradeButtons VisibleUpgradeButtons(bool video, bool enoughMoney, bool locked) {
  UpgradeButtons buttons;
  buttons.skip = video && !locked;
  buttons.video = video && !locked;
  buttons.gold = !video && !locked && enoughMoney;
  // Gold and gems exclude each other through enoughMoney, so at most one price shows.
  buttons.gems = !video && !enoughMoney && !locked;
  return buttons;
}

std::int32_t StartingUpgradesCount(bool tutorialFinished) { return tutorialFinished ? 4 : 2; }

bool OffersVideoUpgrade(std::int32_t upgradesCount, EquipmentType type) {
  return upgradesCount == 1 && type != EquipmentType::Knife;
}

}  // namespace game
