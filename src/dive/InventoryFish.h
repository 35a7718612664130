#pragma once

#include "bar/Dish.h"
#include "bar/Ingredient.h"
#include "bar/StarsView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace game {

/// One ingredient (or dish) row of a list: icon, name, weight, stars and up to two
/// buttons. The dive's bag panel uses it, and so do the bar's lists. Every optional
/// part may be absent.
class InventoryFish : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _infoText;
  engine::Ref<StarsView> _starsView;
  /// Shown over ingredients never caught; rows without it show every ingredient.
  engine::Ref<engine::GameObject> _lock;
  engine::Ref<engine::GameObject> _button1ToHide;
  engine::Ref<engine::GameObject> _button2ToHide;
  engine::Ref<engine::GameObject> _labelToShow;
  engine::Ref<engine::Text> _amountLabel;
  engine::Ref<engine::Text> _totalAmountLabel;
  engine::Ref<engine::Text> _idLabel;

  /// The ingredient shown, or null.
  const Ingredient* Fish() const { return _fish; }

  void Render(const Dish& dish, Action button1Action, Action button2Action);
  void Render(const Ingredient& fish, std::int32_t stars, Action button1Action, Action button2Action);
  void Clear();
  /// Run the stored action, if any; bound to the row's two buttons.
  void InvokeButton1();
  void InvokeButton2();
  void Button1SetActive(bool active);
  void Button2SetActive(bool active);
  void LabelSetActive(bool active);

 private:
  void SetName(const std::string& name);
  const Ingredient* _fish = nullptr;
  Action _button1Action;
  Action _button2Action;
};

}  // namespace game
