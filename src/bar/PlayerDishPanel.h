#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class Dish;

/// The HUD panel of the carried dish.
class PlayerDishPanel : public engine::Behaviour {
 public:
  /// Shown with the dish's icon while a dish is carried, hidden otherwise.
  void Render(const Dish* dish);

  engine::Ref<engine::Image> _image;
};

}  // namespace game
