#pragma once

#include "bar/DishStorage.h"
#include "bar/MenueSign.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

/// The bar's menu signs: the evening's dishes, then the base menu on the signs left
/// over, up to MaxDishToServe signs.
class MenueView : public engine::Behaviour {
 public:
  /// Brings every sign up to the menu and the stock now.
  void Draw();

  void OnEnable() override;
  /// The numbers follow every sale and every change of the shared ingredient stock,
  /// which no single event announces, so the signs are redrawn each frame.
  void LateUpdate() override;

  engine::Ref<DishStorage> _dishStorage;
  /// In display order.
  std::vector<engine::Ref<MenueSign>> _signs;
};

}  // namespace game
