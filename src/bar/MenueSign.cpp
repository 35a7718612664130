/*
 * Combines the cookable amount from the ingredient stock with the entry's remaining and initial
 * counts, and takes both the text and the out-of-stock marker from that one result.
 */
#include "bar/MenueSign.h"

#include "bar/Dish.h"
#include "bar/IngredientStorage.h"
#include "bar/MenuRules.h"

namespace game {

void MenueSign::SetIconVisible(bool visible) {
  if (_iconRenderer) _iconRenderer->SetEnabled(visible);
  if (_iconImage) _iconImage->SetEnabled(visible);
  if (_amountText) _amountText->SetEnabled(visible);
  if (!visible && _outOfStock) _outOfStock->SetActive(false);
}

// `entry.dish` must not be null; only the sign's own widgets are optional.
void MenueSign::Show(const MenueEntry& entry) {
  if (_iconRenderer) _iconRenderer->sprite = entry.dish->Icon();
  if (_iconImage) _iconImage->sprite = entry.dish->Icon();
  const SignNumber number =
      MenueSignNumber(IngredientStorage::MaxCookAmount(*entry.dish), entry.remaining, entry.initial);
  if (_amountText) _amountText->SetText(number.text);
  if (_outOfStock) _outOfStock->SetActive(number.outOfStock);
}

}  // namespace game
