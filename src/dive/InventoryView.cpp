/*
 * Writes the carried weight and the limit, cut to a whole number, into the counter.
 */
#include "dive/InventoryView.h"

namespace game {

void InventoryView::OnFishAdd() {
  if (!_text || !_inventory) return;
  _text->UpdateNumber(_inventory->TotalWeight(), static_cast<int>(_inventory->MaxWeight()));
}

}  // namespace game
