#include "dive/WarningVignette.h"

namespace game {

WarningVignette::Look WarningVignette::Choose(const engine::Vignette& depth, const engine::Vignette& oxygen) {
  // The pulse's swing is the alarm; the gauge's own low-air strength would only hold it still.
  if (oxygen.intensity() > 0.0f) return {oxygen.intensity(), depth.color};
  return {depth.intensity(), depth.color};
}

void WarningVignette::LateUpdate() {
  if (!_screen || !_depth || !_oxygen) return;
  const Look look = Choose(_depth->vignette(), _oxygen->vignette());
  engine::Vignette& shown = _screen->vignette();
  shown.SetIntensity(look.intensity);
  shown.color = look.color;
}

}  // namespace game
