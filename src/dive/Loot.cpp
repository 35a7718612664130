/*
 * Gives a pickup its contents and a claim function, then runs that claim when the pickup is used.
 * Both SetUp overloads fill _action, so InteractAction treats ingredients and custom claims alike.
 * Until one of them has run, using the pickup does nothing.
 */
#include "dive/Loot.h"

#include "bar/Ingredient.h"
#include "dive/PlayerInventory.h"
#include "dive/PlayerPresenter.h"
#include "dive/PlayerWaterInteractions.h"
#include "engine/core/GameObject.h"

namespace game {

void Loot::SetUp(const Ingredient& ingredient, std::int32_t stars) {
  // Only the address is kept, so the ingredient must outlive the pickup.
  _ingredient = &ingredient;
  _starsAmount = stars;
  _action = [this] { return ClaimIntoBag(); };
  if (_image) _image->sprite = ingredient.Image();
  ShowStars(stars);
}

void Loot::SetUp(std::function<bool()> action, const std::string& sprite) {
  _ingredient = nullptr;
  _starsAmount = 0;
  _action = std::move(action);
  if (_image) _image->sprite = sprite;
  ShowStars(0);
}

bool Loot::ClaimIntoBag() {
  PlayerWaterInteractions* player = PlayerInteractions();
  const auto* presenter = player ? player->GetComponent<PlayerPresenter>() : nullptr;
  PlayerInventory* bag = presenter ? presenter->GetPlayerInventory() : nullptr;
  return bag && _ingredient && bag->TryAddIngredient(*_ingredient, _starsAmount);
}

void Loot::ShowStars(std::int32_t stars) {
  if (!_stars) return;
  // With 2 stars, children 0 and 1 are shown and the rest hidden; stars beyond the child count
  // have no effect.
  for (int i = 0; i < _stars->childCount(); ++i) _stars->GetChild(i).gameObject().SetActive(i < stars);
}

void Loot::InteractAction() {
  if (!_action || !_action()) return;
  // Gone at once for the player too: a second press this frame must not claim it again.
  if (PlayerWaterInteractions* player = PlayerInteractions()) player->RemoveInteractable(*this);
  _interactions = nullptr;
  OnLootClaimed.Invoke(_ingredient);
  engine::Destroy(gameObject());
}

}  // namespace game
