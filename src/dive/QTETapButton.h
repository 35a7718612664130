#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

/// The duel's tap control: while its object is shown, every press of Space, of the mouse
/// button or of a finger anywhere on the screen is one tap. Reads the raw input so a tap
/// counts wherever it lands, the drawn button only shows where to tap.
class QTETapButton : public engine::Behaviour {
 public:
  engine::Event<> _onTap;

  void Update() override;
};

}  // namespace game
