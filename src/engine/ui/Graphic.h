#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/RaycastVersion.h"

namespace engine {

class RectTransform;

/// Something the UI draws over its RectTransform: the base of Image and Text. Only
/// graphics with raycastTarget set take the pointer; others let it through to what
/// lies below.
class Graphic : public Behaviour {
 public:
  Color color() const { return _color; }
  void SetColor(Color value) { _color = value; }
  RaycastFlag raycastTarget = true;

  /// Throws std::logic_error when the object has a plain Transform.
  RectTransform& rectTransform() const;

 protected:
  Graphic() = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color = Color::white;
};

}  // namespace engine
