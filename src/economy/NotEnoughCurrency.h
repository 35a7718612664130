#pragma once

#include "economy/Currency.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Ref.h"

namespace game {

/// The "not enough gold / gems" panel of one currency. Registered while its object is
/// enabled; while it is shown it holds a pause request (game and tween time stop).
class NotEnoughCurrency : public engine::Behaviour {
 public:
  Currency _currency = Currency::Gold;
  /// The panel object shown and hidden.
  engine::Ref<engine::GameObject> _parent;

  /// Opens the registered panel of `currency`; nothing when none is registered.
  static void Show(Currency currency);
  /// The registered panel of `currency`, or null.
  static NotEnoughCurrency* Registered(Currency currency);

  /// Hides the panel and ends its pause request (bound to its button).
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open();

  engine::PauseRequest _pause;
};

}  // namespace game
