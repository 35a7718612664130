#pragma once

#include "economy/Currency.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "ui/NumberText.h"

namespace game {

/// Shows the balance of one currency and follows every change to it (pending money of
/// the scene is not balance and is not shown).
class BalanceView : public engine::Behaviour {
 public:
  Currency _currency = Currency::Gold;
  engine::Ref<NumberText> _amount;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Show();

  engine::Subscription _moneyChanged;
};

}  // namespace game
