/*
 * Opens the panel, and on a Tab press toggles it by the panel object's own active flag, so no
 * separate open state is kept.
 */
#include "dive/InventoryButton.h"

#include "engine/input/Input.h"

namespace game {

void InventoryButton::Open() {
  if (_panel) _panel->OpenInventory();
}

void InventoryButton::Update() {
  if (!_panel || !engine::Input::GetKeyDown(engine::Key::Tab)) return;
  if (_panel->gameObject().activeSelf()) {
    _panel->CloseInventory();
  } else {
    _panel->OpenInventory();
  }
}

}  // namespace game
