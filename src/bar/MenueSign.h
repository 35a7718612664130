#pragma once

#include "bar/MenueEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// One sign in the bar showing a menu dish: its icon (on a sprite renderer and/or a UI
/// image, whichever is set), the portions left and an out-of-stock marker.
class MenueSign : public engine::Behaviour {
 public:
  /// Shows or hides the icon and the number; hiding also hides the out-of-stock marker,
  /// showing leaves it as it was.
  void SetIconVisible(bool visible);
  /// Shows `entry`'s dish, with the portions the stock and the menu still allow.
  void Show(const MenueEntry& entry);

  engine::Ref<engine::SpriteRenderer> _iconRenderer;
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Text> _amountText;
  engine::Ref<engine::GameObject> _outOfStock;
};

}  // namespace game
