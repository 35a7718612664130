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
  PlayerData* data = PlayerData::Loaded("Shop");
  if (!data) return;
  if (!data->AchievementsData) data->AchievementsData.emplace();
  if (!data->AchievementsData->BoughtGoldForCrystals) {
    data->AchievementsData->BoughtGoldForCrystals = true;
    PlayerDataSaver::Save();
  }
}

}  // namespace game
