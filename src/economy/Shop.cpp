#include "economy/Shop.h"

#include "economy/PlayerMoney.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <cstddef>

namespace game {

void Shop::TryPurchaseCoins(int typeId) {
  if (typeId < 0 || static_cast<std::size_t>(typeId) >= _exchangeRate.size()) return;
  const ExchangeOffer offer = _exchangeRate[static_cast<std::size_t>(typeId)];
  if (!PlayerMoney::TryTakeMoney(Currency::Gems, offer.gems)) return;
  PlayerMoney::AddMoney(Currency::Gold, offer.gold, true);
  if (PlayerData::Instance) {
    if (!PlayerData::Instance->AchievementsData) PlayerData::Instance->AchievementsData.emplace();
    if (!PlayerData::Instance->AchievementsData->BoughtGoldForCrystals) {
      PlayerData::Instance->AchievementsData->BoughtGoldForCrystals = true;
      PlayerDataSaver::Save();
    }
  }
  OnGoldBought.Invoke();
}

}  // namespace game
