#include "dive/RecoverFishInventory.h"

namespace game {

void RecoverFishInventory::OnEnable() {
  _leaving = false;
  Exit();
}

void RecoverFishInventory::Exit() {
  // A second hand-over would record the emptied bag as the dive's result.
  if (_leaving) return;
  _leaving = true;
  if (_loadingObject) _loadingObject->SetActive(true);
  if (_endDive) _endDive();
}

}  // namespace game
