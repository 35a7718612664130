#pragma once

#include "dive/WaterInteractable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/SpriteRenderer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class Ingredient;

/// A pickup floating in the water: used (no hold), it runs its claim; a claimed pickup
/// is gone, a refused one (the bag over its limit) stays and can be used again.
class Loot : public WaterInteractable {
 public:
  /// Raised for every claimed pickup with what it carried; null for a pickup with its
  /// own claim (the wasabi board).
  inline static engine::StaticEvent<const Ingredient*> OnLootClaimed;

  /// The picture shown on the pickup.
  engine::Ref<engine::SpriteRenderer> _image;
  /// Shows one star per star the pickup carries (children from the first on).
  engine::Ref<engine::Transform> _stars;

  /// Carries `ingredient` (owned by the catalogue) with `stars`; claiming puts it into the
  /// bag of the player in reach.
  void SetUp(const Ingredient& ingredient, std::int32_t stars);
  /// A pickup whose claim is `action` (true: claimed), pictured with `sprite`.
  void SetUp(std::function<bool()> action, const std::string& sprite);

  bool Interactable() const override { return true; }
  const Ingredient* GetIngredient() const { return _ingredient; }
  std::int32_t Stars() const { return _starsAmount; }

 protected:
  void InteractAction() override;

 private:
  bool ClaimIntoBag();
  void ShowStars(std::int32_t stars);

  const Ingredient* _ingredient = nullptr;
  std::int32_t _starsAmount = 0;
  std::function<bool()> _action;
};

}  // namespace game
