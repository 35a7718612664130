/*
 * Polls for Escape each frame and raises _onNothingOpen only if CloseTop closed nothing.
 */
#include "ui/BackKeyHandler.h"

#include "engine/input/Input.h"
#include "ui/ClosablePanel.h"

namespace game {

void BackKeyHandler::Update() {
  if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
  if (!ClosablePanel::CloseTop()) _onNothingOpen.Invoke();
}

}  // namespace game
