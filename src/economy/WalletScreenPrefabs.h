#pragma once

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

/// The shop's gem exchange: one row per offer with the gold given, the gem price and a
/// buy button; the buttons grey out while the gems cannot pay them.
engine::Prefab<Shop> ShopPrefab(std::vector<ExchangeOffer> exchangeRate);

}  // namespace game
