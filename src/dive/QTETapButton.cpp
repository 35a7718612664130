#include "dive/QTETapButton.h"

#include "engine/core/PauseRequest.h"
#include "engine/input/Input.h"

namespace game {

void QTETapButton::Update() {
  using engine::Input;
  // Presses on a blocking screen (the end of the dive) belong to that screen.
  if (engine::PauseRequest::AnyActive()) return;
  if (Input::GetKeyDown(engine::Key::Space)) _onTap.Invoke();
  // A touch screen also reports each finger as a mouse press: count the fingers then.
  const int touches = Input::touchCount();
  if (touches == 0) {
    if (Input::GetMouseButtonDown(0)) _onTap.Invoke();
    return;
  }
  for (int i = 0; i < touches; ++i) {
    if (Input::GetTouch(i).phase == engine::TouchPhase::Began) _onTap.Invoke();
  }
}

}  // namespace game
