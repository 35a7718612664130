#pragma once

#include "economy/ExchangeOffer.h"
#include "economy/NotEnoughCurrency.h"
#include "economy/PlayerMoney.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "support/SceneFixture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// The gem exchange the tests buy from, row by row.
inline const std::vector<game::ExchangeOffer> kExchangeOffers{
    {12, 1500}, {48, 4000}, {120, 12000}, {240, 25000}, {490, 60000}};

/// A runtime with a loaded player record holding the given balances and a live
/// PlayerMoney over gold and gems, with a not-enough panel per currency.
class WalletTest : public SceneFixture {
 protected:
  WalletTest() {
    engine::Time::SetUtcNow(engine::DateTime(2026, 12, 23, 6, 0, 0));
    game::PlayerData::Instance = std::make_unique<game::PlayerData>();
    game::PlayerData::Instance->Money.emplace();
    game::PlayerData::Instance->AchievementsData.emplace();
  }

  /// Stores a record with these balances, as a previous session would have left it.
  void SetRecord(std::int32_t gold, std::int32_t gems) {
    (*game::PlayerData::Instance->Money)["GoldAmount"] = gold;
    (*game::PlayerData::Instance->Money)["GemsAmount"] = gems;
    game::PlayerDataSaver::Save();
    game::PlayerDataSaver::Flush();
  }

  /// Builds the wallet (its Awake runs here); `collecting` makes additions pending.
  game::PlayerMoney& MakeWallet(bool collecting = false) {
    engine::GameObject& object = engine::CreateGameObject("Wallet");
    object.SetActive(false);
    auto& wallet = object.AddComponent<game::PlayerMoney>();
    wallet._useMoneyOnThisScene = collecting;
    for (game::Currency type : {game::Currency::Gold, game::Currency::Gems}) {
      auto currency = std::make_shared<game::PlayerMoney::Currency>();
      currency->_type = type;
      wallet._currencies.push_back(currency);
    }
    object.SetActive(true);
    return wallet;
  }

  /// A registered, hidden not-enough panel for `currency`.
  game::NotEnoughCurrency& MakePanel(game::Currency currency) {
    engine::GameObject& object = engine::CreateGameObject("NotEnough");
    object.SetActive(false);
    auto& panel = object.AddComponent<game::NotEnoughCurrency>();
    panel._currency = currency;
    engine::GameObject& window = engine::CreateGameObject("Window", &object.transform());
    window.SetActive(false);
    panel._parent = &window;
    object.SetActive(true);
    return panel;
  }

  static std::int32_t Balance(game::Currency currency) {
    return game::PlayerMoney::GetCurrency(currency).Amount();
  }
  static bool PanelOpen(game::Currency currency) {
    game::NotEnoughCurrency* panel = game::NotEnoughCurrency::Registered(currency);
    return panel && panel->_parent->activeSelf();
  }
};

}  // namespace test
