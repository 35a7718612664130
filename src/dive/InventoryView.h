#pragma once

#include "dive/PlayerInventory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/NumberText.h"

namespace game {

/// The weight counter of the dive screen: the carried kilograms against the bag's limit.
class InventoryView : public engine::Behaviour {
 public:
  engine::Ref<NumberText> _text;
  engine::Ref<PlayerInventory> _inventory;

  void Start() override { OnFishAdd(); }
  /// Bound to the bag's changes.
  void OnFishAdd();
};

}  // namespace game
