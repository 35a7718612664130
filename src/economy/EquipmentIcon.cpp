/*
 * Every trigger, whether enabling, Start, a money change or an upgrade, leads to Refresh, which
 * works the marker out afresh from the wallet and the panel, so no state has to be kept in step.
 */
#include "economy/EquipmentIcon.h"

#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"

namespace game {

void EquipmentIcon::Render(EquipmentType /*type*/) { Refresh(); }

void EquipmentIcon::Refresh() {
  if (!_notification) return;
  // The order matters: the panel is asked for upgradeable stats only once a wallet is live and the
  // panel is set.
  _notification->SetActive(PlayerMoney::Inited() && _panel && !_panel->GetUpgradeableStats().empty());
}

void EquipmentIcon::Start() { Refresh(); }

void EquipmentIcon::OnEnable() {
  engine::Ref<EquipmentIcon> self = this;
  _moneySubscription = PlayerMoney::OnMoneyChanged.Bind(self, &EquipmentIcon::OnMoneyChanged);
  _upgradeSubscription = PlayerEquipment::OnUpgrade.Bind(self, &EquipmentIcon::Render);
  Refresh();
}

void EquipmentIcon::OnDisable() {
  _moneySubscription.Reset();
  _upgradeSubscription.Reset();
}

void EquipmentIcon::OnMoneyChanged(Currency /*currency*/, std::int32_t /*total*/, std::int32_t /*added*/,
                                   bool /*onStage*/) {
  Refresh();
}

}  // namespace game
