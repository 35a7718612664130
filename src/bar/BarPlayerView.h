#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/math/Vector2.h"

namespace game {

class Dish;

/// The player's look at the bar: faces the way it walks and shows the carried dish on a plate.
class BarPlayerView : public engine::Behaviour {
 public:
  void OnMove(engine::Vector2 move);
  /// Shows the plate with the dish's icon, or hides it.
  void OnDishChange(const Dish* dish);

  /// The body sprite (flipped to face left).
  engine::Ref<engine::SpriteRenderer> _body;
  engine::Ref<engine::GameObject> _plate;
  engine::Ref<engine::SpriteRenderer> _plateDish;
};

}  // namespace game
