/*
 * Turns a failed take of any amount into a request for that currency's panel.
 */
#include "economy/PlayerMoney.h"

#include "economy/NotEnoughCurrency.h"

namespace game {

void PlayerMoney::OnFailedToTake(game::Currency currency, std::int32_t /*amount*/) { NotEnoughCurrency::Show(currency); }

}  // namespace game
