/*
 * Keeps at most one hat object under the anchor and rebuilds it whenever the hat to show changes.
 * Enabling subscribes to the selection event and then wears the recorded hat, so changes missed
 * while disabled are caught up; disabling drops the subscription but leaves the placed hat.
 */
#include "rewards/HatSelector.h"

#include "engine/media/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rewards/SkinsSystem.h"

namespace game {

void HatSelector::OnEnable() {
  _selection = SkinsSystem::OnHatSelect.Subscribe([this](int id) { Wear(id); });
  Wear(SkinsSystem::CurrentHat());
}

void HatSelector::OnDisable() { _selection.Reset(); }

void HatSelector::Wear(int id) {
  if (_worn) engine::Destroy(*_worn);
  _worn = nullptr;
  // Set before the early returns, so it names the requested id even when no object is placed.
  _wornId = id;
  const SkinsData* catalogue = SkinsSystem::Data();
  if (!catalogue) return;
  const HatInfo& hat = (*catalogue)[id];
  if (hat._prefab.empty()) return;
  engine::Transform* anchor = _anchor ? _anchor.Get() : &transform();
  engine::GameObject* worn = nullptr;
  if (_ui) {
    worn = &engine::CreateUIObject("Hat", anchor);
    auto& rect = static_cast<engine::RectTransform&>(worn->transform());
    rect.SetSizeDelta({_uiSize, _uiSize});
    // Catalogue offsets count in hat sizes here: 0.5 with a size of 120 moves the hat 60 canvas
    // units.
    rect.SetAnchoredPosition({hat._offset.x * _uiSize, hat._offset.y * _uiSize});
    auto& image = worn->AddComponent<engine::Image>();
    image.sprite = hat._prefab;
    image.raycastTarget = false;
  } else {
    worn = &engine::CreateGameObject("Hat", anchor);
    worn->transform().SetLocalPosition(hat._offset);
    auto& sprite = worn->AddComponent<engine::SpriteRenderer>();
    sprite.sprite = hat._prefab;
    sprite.size = {_worldSize, _worldSize};
    sprite.sortingOrder = _sortingOrder;
  }
  worn->transform().SetLocalRotation(hat._rotation);
  worn->transform().SetLocalScale(hat._scale);
  _worn = worn;
}

}  // namespace game
