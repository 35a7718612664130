#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <functional>

namespace game {

/// One tile of the hat screen: the hat spinning, with marks for locked, worn, gift,
/// achievement and no-hat; tapping it previews the hat.
class HatView : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _hat;
  engine::Ref<engine::GameObject> _lock;
  engine::Ref<engine::GameObject> _selected;
  engine::Ref<engine::GameObject> _gift;
  engine::Ref<engine::GameObject> _star;
  engine::Ref<engine::GameObject> _empty;

  /// Binds the tile to hat `id`; `onSelect` runs when it is tapped.
  void Setup(int id, std::function<void()> onSelect);
  /// Redraws the marks from the catalogue and the player record.
  void UpdateIcons();
  /// Runs the tile's selection (bound to its button).
  void Select();
  int Id() const { return _id; }

  void Update() override;

 private:
  int _id = 0;
  std::function<void()> _onSelect;
  float _angle = 0.0f;
};

}  // namespace game
