#pragma once

#include "bar/StarsView.h"
#include "dive/PlayerInventory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The new-catch banner: slides in with each entry put into the bag (picture, name,
/// weight, stars, and a "new" label for the first specimen ever), stays 3 s, slides out.
class NewFishInfo : public engine::Behaviour {
 public:
  static constexpr float kInSeconds = 0.2f;
  static constexpr float kStaySeconds = 3.0f;
  static constexpr float kOutSeconds = 0.5f;

  /// The first-catch label.
  engine::Ref<engine::GameObject> _newText;
  engine::Ref<PlayerInventory> _inventory;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _numbersText;
  /// Where the banner waits off screen, from its resting place (canvas units).
  engine::Vector2 _moveOffset{0.0f, 300.0f};
  engine::Ref<StarsView> _starsView;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _added.Reset(); }
  void OnDestroy() override { _moveTween.Kill(); }

  void OnAdd(const Ingredient& ingredient, std::int32_t stars);

 private:
  engine::Sequence _moveTween;
  engine::Vector2 _defaultPosition;
  engine::Subscription _added;
};

}  // namespace game
