#pragma once

#include "economy/EquipmentType.h"
#include "economy/EquipmentUpgradePanel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <cstdint>

namespace game {

/// The boat's entry point to the equipment screen: its marker shows while the wallet
/// is live and some stat's next level is affordable. Follows money changes and upgrades
/// while enabled.
class EquipmentIcon : public engine::Behaviour {
 public:
  engine::Ref<EquipmentUpgradePanel> _panel;
  /// The marker object.
  engine::Ref<engine::GameObject> _notification;

  /// Refreshes the marker (bound to upgrades; the type does not matter).
  void Render(EquipmentType type);
  void Refresh();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoneyChanged(Currency currency, std::int32_t total, std::int32_t added, bool onStage);

  engine::Subscription _moneySubscription;
  engine::Subscription _upgradeSubscription;
};

}  // namespace game
