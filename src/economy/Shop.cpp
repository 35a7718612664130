/*
 * Trades gems for gold at listed rates and colours each offer's button by whether the gems can pay
 * for it. A purchase runs from the offer index through the gem payment to the gold, the
 * achievement record and the event. OnEnable paints once and subscribes to balance changes for
 * later repaints; OnDisable drops that subscription.
 */
#include "economy/Shop.h"

#include "economy/PlayerMoney.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "ui/NumberFormat.h"

#include <cstddef>

namespace game {

void Shop::TryPurchaseCoins(int typeId) {
  if (typeId < 0 || static_cast<std::size_t>(typeId) >= _exchangeRate.size()) return;
  const ExchangeOffer offer = _exchangeRate[static_cast<std::size_t>(typeId)];
  if (!PlayerMoney::TryTakeMoney(Currency::Gems, offer.gems)) return;
  PlayerMoney::AddMoney(Currency::Gold, offer.gold, true);
  PlayerData* data = PlayerData::Loaded("Shop");
  if (data) {
    if (!data->AchievementsData) data->AchievementsData.emplace();
    // Saved only the first time; later exchanges find the flag set and skip this save.
    if (!data->AchievementsData->BoughtGoldForCrystals) {
      data->AchievementsData->BoughtGoldForCrystals = true;
      PlayerDataSaver::Save();
    }
  }
  OnGoldBought.Invoke();
}

void Shop::OnEnable() {
  if (PlayerMoney::Has(Currency::Gems)) PaintOffers(PlayerMoney::GetCurrency(Currency::Gems).Amount());
  engine::Ref<Shop> self = this;
  _moneyChanged = PlayerMoney::OnMoneyChanged.Bind(self, [self](Currency currency, std::int32_t balance, std::int32_t, bool onStage) {
    if (currency == Currency::Gems && !onStage) self->PaintOffers(balance);
  });
}

void Shop::OnDisable() { _moneyChanged.Reset(); }

void Shop::PaintOffers(std::int32_t gems) {
  // The lists are paired by index, so painting stops at the shorter one.
  for (std::size_t i = 0; i < _offerPainters.size() && i < _exchangeRate.size(); ++i) {
    if (_offerPainters[i]) _offerPainters[i]->PaintButton(PriceColor(static_cast<float>(_exchangeRate[i].gems), gems));
  }
}

}  // namespace game
