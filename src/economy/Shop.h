#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "ui/ButtonPainter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include "economy/ExchangeOffer.h"

#include <vector>

namespace game {

/// The boat shop's gem exchange: gems for gold at fixed rates.
class Shop : public engine::Behaviour {
 public:
  /// The offers in button order (designer data, data/equipment.json "exchange");
  /// `typeId` of TryPurchaseCoins indexes them.
  std::vector<ExchangeOffer> _exchangeRate;

  /// Takes the offer's gems and adds its gold straight to the balance; when the gems
  /// fall short the gems panel opens and nothing changes. An index with no offer does
  /// nothing. Bound to the exchange buttons.
  void TryPurchaseCoins(int typeId);

  /// Raised after every exchange that went through; the hat achievements follow it.
  inline static engine::StaticEvent<> OnGoldBought;

  /// The offers' buttons in the same order, greyed out while the gems cannot pay them.
  std::vector<engine::Ref<ButtonPainter>> _offerPainters;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PaintOffers(std::int32_t gems);

  engine::Subscription _moneyChanged;
};

}  // namespace game
