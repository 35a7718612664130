#pragma once

#include "bar/BarInteractable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Dish;

/// The bin behind the counter: throws away the dish the player carries.
class TrashBin : public BarInteractable {
 public:
  bool IsInteractable() const override { return true; }
  /// Clears the carried dish, if any, and raises `_onDishThrown`.
  void Interact(PlayerInteraction& player) override;
  /// The trash control is shown exactly while a dish is carried.
  void OnDishChange(const Dish* dish);

  /// The trash control.
  engine::Ref<engine::GameObject> _button;
  engine::Event<> _onDishThrown;
};

}  // namespace game
