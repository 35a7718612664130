/*
 * Finds the RectTransform a graphic draws over and bumps RaycastVersion whenever a graphic is
 * enabled or disabled, as either changes what a pointer can hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace engine {

RectTransform& Graphic::rectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (!rect) throw std::logic_error("UI element '" + name() + "' needs a RectTransform (create it with CreateUIObject)");
  return *rect;
}

void Graphic::OnEnable() { RaycastVersion::Bump(); }
void Graphic::OnDisable() { RaycastVersion::Bump(); }

}  // namespace engine
