/*
 * Drives one row's gem price, description, lock and payment buttons. Data comes in through the
 * Render overloads, while the choice of buttons goes through SetVideoUpgradable, which hands the
 * offer, the affordability and the lock state to VisibleUpgradeButtons. The lock object's active
 * flag is the row's only record of being locked, so description and buttons need refreshing after
 * it changes. Presses are forwarded to stored callbacks, and an unset one makes the press do
 * nothing.
 */
#include "economy/EquipmentUpgradeView.h"

#include "economy/UpgradeButtons.h"
#include "economy/UpgradeCost.h"
#include "ui/LabelLocalization.h"

namespace game {

bool EquipmentUpgradeView::IsVideoUpgrade() const {
  return _videoUpgradeButton && _videoUpgradeButton->gameObject().activeSelf();
}

bool EquipmentUpgradeView::Locked() const { return _lock && _lock->activeSelf(); }

void EquipmentUpgradeView::SetVideoUpgradable(bool video, bool enoughMoney) {
  _enoughMoney = enoughMoney;
  const UpgradeButtons buttons = VisibleUpgradeButtons(video, enoughMoney, Locked());
  Show(_skipButton, buttons.skip);
  Show(_videoUpgradeButton, buttons.video);
  Show(_defaulUpgradeButton, buttons.gold);
  Show(_gemsUpgradeButton, buttons.gems);
}

// _enoughMoney starts false, so until the two-argument form has run the row counts as
// unaffordable.
void EquipmentUpgradeView::SetVideoUpgradable(bool video) { SetVideoUpgradable(video, _enoughMoney); }

void EquipmentUpgradeView::UpgradeByVideo() {
  if (_videoUpgrade) _videoUpgrade();
}

void EquipmentUpgradeView::UpgradeByGems() {
  if (_gemsUpgrade) _gemsUpgrade();
}

void EquipmentUpgradeView::Skip() {
  if (_skip) _skip();
}

void EquipmentUpgradeView::Render(const Stat& stat, std::int32_t cost) {
  StatUpgradeView::Render(stat, cost);
  if (_gemsCostText) _gemsCostText->UpdateNumber(GemPrice(cost));
  SetDescription();
}

void EquipmentUpgradeView::Render(const std::string& sprite, const std::string& name, std::int32_t level,
                                  std::int32_t cost) {
  StatUpgradeView::Render(sprite, name, level, cost);
  if (_lock) _lock->SetActive(false);
}

void EquipmentUpgradeView::Render(const std::string& sprite, const std::string& name, std::int32_t level,
                                  std::int32_t cost, const std::string& description) {
  Render(sprite, name, level, cost);
  // The text comes from the caller here, not from the stat table as in SetDescription.
  if (_descriptionText) _descriptionText->SetText(description);
  if (_gemsCostText) _gemsCostText->UpdateNumber(GemPrice(cost));
}

void EquipmentUpgradeView::Lock() {
  // Goes first, because both calls below read Locked() to cut the description and choose the
  // buttons.
  if (_lock) _lock->SetActive(true);
  SetDescription();
  // Hiding only the video and skip buttons would leave a gold or gems button on a
  // stat that has nothing left to buy.
  SetVideoUpgradable(false);
}

void EquipmentUpgradeView::SetDescription() {
  if (!_descriptionText) return;
  _descriptionText->SetText(GlobalStats<EquipmentType>::GetStat(Type()).GetDescription(!Locked()));
  if (_nameText) _descriptionText->font = _nameText->font;
  // Runs last so that the update covers both the new text and the name's font.
  _descriptionText->ForceMeshUpdate();
}

void EquipmentUpgradeView::Show(const engine::Ref<engine::Button>& button, bool visible) {
  if (button) button->gameObject().SetActive(visible);
}

}  // namespace game
