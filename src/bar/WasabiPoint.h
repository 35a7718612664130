#pragma once

#include "bar/BarInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Cook;

/// Marks the wasabi board while the cook runs short; using it does nothing (the cook
/// starts the board game).
class WasabiPoint : public BarInteractable {
 public:
  /// While the cook's wasabi is short.
  bool IsInteractable() const override;
  void Interact(PlayerInteraction& /*player*/) override {}
  /// Shows `_label` exactly while the cook's wasabi is short.
  void OnWasabiChange();

  engine::Ref<Cook> _cook;
  engine::Ref<engine::GameObject> _label;
};

}  // namespace game
