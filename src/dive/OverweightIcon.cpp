/*
 * Compares the bag's weight with its limits and picks the icon's visibility and sprite. Render
 * stops the previous blink first, so repeated calls never leave two running.
 */
#include "dive/OverweightIcon.h"

namespace game {

void OverweightIcon::Start() {
  if (_inventory && _image) _image->SetEnabled(_inventory->TotalWeight() > _inventory->MaxWeight());
}

void OverweightIcon::Render() {
  StopCoroutine(_blink);
  if (!_inventory || !_image) return;
  const PlayerInventory& bag = *_inventory;
  _image->SetEnabled(bag.TotalWeight() > bag.MaxWeight());
  const bool full = bag.FullOverweight();
  _image->sprite = full ? _fullOverweight : _overweight;
  if (full) _blink = StartCoroutine(Blink());
}

engine::Routine OverweightIcon::Blink() {
  // Render has just set the plain full sprite, so the first swap is to the crossed one.
  for (bool crossed = true;; crossed = !crossed) {
    co_await engine::WaitForSeconds(kBlinkSeconds);
    if (_image) _image->sprite = crossed ? _fullOverweightCrossed : _fullOverweight;
  }
}

}  // namespace game
