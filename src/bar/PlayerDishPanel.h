#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class Dish;

/// The HUD panel of the carried dish.
class PlayerDishPanel : public engine::Behaviour {
 public:
  /// Shown with the dish's icon while a dish is carried, hidden otherwise.
  void Render(const Dish* dish);

  /// The panel shown while a dish is carried.
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::Image> _image;
};

}  // namespace game
