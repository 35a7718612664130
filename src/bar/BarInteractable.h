#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

class PlayerInteraction;

/// Something the player can use at the bar (a guest, the cook, the bin, the wasabi point).
class BarInteractable : public engine::Behaviour {
 public:
  /// Whether using it now would do anything.
  virtual bool IsInteractable() const = 0;
  /// The sprite name shown over it while the player faces it; empty for none.
  virtual std::string PreviewIcon() const { return {}; }
  /// The player acts on it.
  virtual void Interact(PlayerInteraction& player) = 0;
  /// Raises `_onHighlight` with `highlight`; kinds narrow when they light up.
  virtual void Highlight(bool highlight, PlayerInteraction& player);

  /// Raised with whether it is lit up for the player.
  engine::Event<bool> _onHighlight;
};

}  // namespace game
