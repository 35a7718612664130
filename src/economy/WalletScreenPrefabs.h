#pragma once

#include "economy/BalanceView.h"
#include "economy/Currency.h"
#include "economy/NotEnoughCurrency.h"
#include "economy/Shop.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace game {

/// The "not enough" panel of `currency`: registers itself at once and stays hidden
/// until a failed take shows it. The gold panel gets a button that closes it and
/// opens `shop` when one is given. Place it under a canvas.
engine::Prefab<NotEnoughCurrency> NotEnoughCurrencyPrefab(Currency currency, engine::Ref<Shop> shop = {});

/// The shop's gem exchange over the scene: the balances, one row per offer with the gold
/// given, the gem price and a buy button (greyed out while the gems cannot pay it), and
/// a close button. Place it under a canvas.
engine::Prefab<Shop> ShopPrefab(std::vector<ExchangeOffer> exchangeRate);

/// The balance of `currency`: its icon and the amount, kept up to date.
engine::Prefab<BalanceView> BalancePrefab(Currency currency);

}  // namespace game
