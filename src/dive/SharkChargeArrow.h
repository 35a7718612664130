#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/LineRenderer.h"

namespace game {

/// The shark's radial charge meter: an arc of `_line` around the shark, from the top
/// clockwise, that closes to a full ring as the wind-up completes.
class SharkChargeArrow : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> _line;
  /// Arc radius in local units.
  float _radius = 1.0f;
  /// Points of a full ring.
  int _segments = 48;

  /// 0 = empty, 1 = a full ring; clamped.
  void SetFill(float fill);
  float Fill() const { return _fill; }

 private:
  float _fill = 0.0f;
};

}  // namespace game
