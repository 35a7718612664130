/*
 * Draws the stored balance on enable and again at Start, then redraws from the balance carried by
 * each matching money event until disabled.
 */
#include "economy/BalanceView.h"

#include "economy/PlayerMoney.h"

namespace game {

void BalanceView::OnEnable() {
  Show();
  engine::Ref<BalanceView> self = this;
  _moneyChanged = PlayerMoney::OnMoneyChanged.Bind(
      self, [self](Currency currency, std::int32_t balance, std::int32_t, bool onStage) {
        if (currency == self->_currency && !onStage && self->_amount) self->_amount->UpdateNumber(balance);
      });
}

// The wallet of the same scene may wake after this view.
void BalanceView::Start() { Show(); }

void BalanceView::OnDisable() { _moneyChanged.Reset(); }

void BalanceView::Show() {
  // GetCurrency throws for an unconfigured currency, so Has must come first.
  if (_amount && PlayerMoney::Has(_currency)) _amount->UpdateNumber(PlayerMoney::GetCurrency(_currency).Amount());
}

}  // namespace game
