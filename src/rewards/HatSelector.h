#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace game {

/// Puts the worn hat on a character: while enabled it wears the record's hat and
/// follows every selection and preview (SkinsSystem::OnHatSelect).
class HatSelector : public engine::Behaviour {
 public:
  /// The head the hat sits on; this object when unset.
  engine::Ref<engine::Transform> _anchor;
  /// The character is drawn by the UI (the boat) rather than as a world sprite (the dive).
  bool _ui = false;
  /// Size of a UI hat, canvas units; a world hat is one unit scaled by the catalogue.
  float _uiSize = 120.0f;
  /// Size of a world hat in world units, before the catalogue's scale.
  float _worldSize = 0.5f;
  /// Sorting order of a world hat, above the character's sprite.
  int _sortingOrder = 10;

  /// Replaces the hat placed before with hat `id` (none for an entry without a sprite).
  void Wear(int id);
  /// The hat object placed, or null.
  engine::GameObject* Worn() const { return _worn.Get(); }
  int WornId() const { return _wornId; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::GameObject> _worn;
  int _wornId = 0;
  engine::Subscription _selection;
};

}  // namespace game
