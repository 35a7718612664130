/*
 * Shows one hat's state and turns its picture. Setup stores the id and the tap handler and draws
 * once; UpdateIcons can then be called again whenever ownership or the worn hat changes, since it
 * reads the catalogue and the record afresh.
 */
#include "rewards/HatView.h"

#include "engine/core/Time.h"
#include "rewards/ChestLootView.h"
#include "rewards/SkinsSystem.h"

namespace game {
namespace {

// Unset marks are skipped, so a tile layout may leave some out.
void Mark(const engine::Ref<engine::GameObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

}  // namespace

void HatView::Setup(int id, std::function<void()> onSelect) {
  _id = id;
  _onSelect = std::move(onSelect);
  UpdateIcons();
}

void HatView::UpdateIcons() {
  const SkinsData* catalogue = SkinsSystem::Data();
  const HatInfo* hat = catalogue ? &(*catalogue)[_id] : nullptr;
  if (_hat) {
    _hat->sprite = hat ? hat->_prefab : std::string();
    // An entry without a sprite, or a missing catalogue, hides the picture instead of showing a
    // blank image.
    _hat->gameObject().SetActive(!_hat->sprite.empty());
  }
  Mark(_lock, !SkinsSystem::GetHatUnlocked(_id));
  Mark(_selected, SkinsSystem::CurrentHat() == _id);
  Mark(_gift, hat && hat->_unlockType == HatUnlockType::Present);
  Mark(_star, hat && hat->_unlockType == HatUnlockType::Quest);
  Mark(_empty, _id == 0);
}

void HatView::Select() {
  if (_onSelect) _onSelect();
}

// Unscaled: the screen pauses the game while it is open.
void HatView::Update() {
  if (!_hat) return;
  _angle += ChestLootView::kSpinSpeed * engine::Time::unscaledDeltaTime();
  _hat->transform().SetLocalEulerAngles(engine::Vector3(0.0f, ChestLootView::TurnAngle(_angle), 0.0f));
}

}  // namespace game
