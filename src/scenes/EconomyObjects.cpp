/*
 * Creates the scene objects that carry the player's wallet and equipment stats, and fills their
 * lists before returning the components.
 */
#include "scenes/EconomyObjects.h"

#include "engine/core/GameObject.h"

#include <memory>
#include <utility>

namespace game {

PlayerMoney& MakeWallet() {
  auto& wallet = engine::CreateGameObject("Wallet").AddComponent<PlayerMoney>();
  for (const auto& [type, sprite] :
       {std::pair{Currency::Gold, "currency_gold"}, std::pair{Currency::Gems, "currency_gems"}}) {
    // PlayerMoney::Currency is the wallet's own record, while the plain Currency above names the
    // kind. Each kind gets a separate record.
    auto currency = std::make_shared<PlayerMoney::Currency>();
    currency->_type = type;
    currency->_image = sprite;
    wallet._currencies.push_back(currency);
  }
  return wallet;
}

PlayerEquipment& MakeEquipment(const EquipmentCatalogue& catalogue) {
  auto& table = engine::CreateGameObject("Equipment").AddComponent<PlayerEquipment>();
  for (const EquipmentStat& stat : catalogue._statsList) table._statsList.push_back(PlayerEquipment::MakeStat(stat));
  return table;
}

}  // namespace game
