/*
 * Turns key presses into chooser calls while the manager is open, at most one per frame since the
 * checks form one chain.
 */
#include "dive/SubmarineChooserKeys.h"

#include "engine/input/Input.h"

namespace game {

namespace {

bool Usable(const engine::Ref<engine::Button>& button) {
  return button && button->gameObject().activeInHierarchy() && button->interactable;
}

}  // namespace

void SubmarineChooserKeys::Update() {
  using engine::Input;
  using engine::Key;
  if (!_manager || !_manager->IsOpen()) return;
  if (Input::GetKeyDown(Key::Left)) _manager->Prev();
  else if (Input::GetKeyDown(Key::Right)) _manager->Next();
  else if (Input::GetKeyDown(Key::E) || Input::GetKeyDown(Key::Enter)) {
    // The buttons' state decides: ZoomToSubmarine offers at most one of them for use, so the key
    // does nothing when neither applies.
    if (Usable(_manager->_defaultButton)) _manager->Select();
    else if (Usable(_manager->_videoButton)) _manager->ShowVideo();
  } else if (Input::GetKeyDown(Key::Q)) {
    _manager->CloseByButton(0.0f);
  }
}

}  // namespace game
