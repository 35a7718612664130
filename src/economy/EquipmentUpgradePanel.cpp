/*
 * Decides how each stat's row offers its next level: for gold when the balance covers the price,
 * for gems when it does not, or for a rewarded video. OnRender works out price and offer, chooses
 * the buttons and binds the gem and video callbacks, which both end in UpgradeSpell. That override
 * lowers the upgrade count the video offer depends on and renders the panel again.
 * _animationShowed limits the flash between gold and gems to once per stat.
 */
#include "economy/EquipmentUpgradePanel.h"

#include "economy/UpgradeButtons.h"
#include "economy/UpgradeCost.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "record/PlayerData.h"

#include <array>

namespace game {

namespace {

const engine::Color kWarningRed{0.784f, 0.0f, 0.0f, 0.75f};
const engine::Color kWarningGrey{0.784f, 0.784f, 0.784f, 0.75f};

bool GoldCovers(std::int32_t price) {
  // Gold that no wallet has configured counts as not covering the price; without the Has test
  // GetCurrency would throw.
  return PlayerMoney::Has(Currency::Gold) && PlayerMoney::GetCurrency(Currency::Gold).Amount() >= price;
}

}  // namespace

bool EquipmentUpgradePanel::AnimationShowed(EquipmentType type) const {
  const auto found = _animationShowed.find(type);
  return found != _animationShowed.end() && found->second;
}

void EquipmentUpgradePanel::Start() {
  _upgradesCount = StartingUpgradesCount(PlayerData::Instance && PlayerData::Instance->TutorialFinished);
}

void EquipmentUpgradePanel::SkipVideoOffer() {
  _upgradesCount = 0;
  RenderPanel();
}

void EquipmentUpgradePanel::UpgradeSpell(View& view) {
  StatUpgradePanel::UpgradeSpell(view);
  // The count drops before the panel is rendered, so the rows judge the video offer by the new
  // number.
  --_upgradesCount;
  RenderPanel();
}

void EquipmentUpgradePanel::OnRender(View& view) {
  auto& row = dynamic_cast<EquipmentUpgradeView&>(view);
  const std::int32_t cost = GetCost(GlobalStats<EquipmentType>::GetStat(row.Type()));
  const bool video = OffersVideoUpgrade(_upgradesCount, row.Type());
  RenderButtons(row, video, GoldCovers(cost));

  engine::Ref<EquipmentUpgradePanel> panel = this;
  engine::Ref<EquipmentUpgradeView> target = &row;
  // The callback charges the price captured at this render. The gems are taken first, and a failed
  // take leaves the level alone. Panel and row are held as references and tested at the click, as
  // either may be gone by then.
  row.SetGemsUpgrade([panel, target, cost] {
    if (!panel || !target || cost == kLockedPrice) return;
    if (PlayerMoney::TryTakeMoney(Currency::Gems, GemPrice(cost))) panel->UpgradeSpell(*target);
  });
  if (cost == kLockedPrice) row.Lock();
  if (video) {
    row.SetVideoUpgrade([panel, target] {
      if (panel && target) panel->OfferVideo(*target);
    });
    row.SetSkip([panel] {
      if (panel) panel->SkipVideoOffer();
    });
  }
}

void EquipmentUpgradePanel::RenderButtons(EquipmentUpgradeView& view, bool video, bool enoughMoney) {
  // With 90 gold against a price of 100 and no video, the first render falls through to the flash;
  // later ones come in here and show the gems button at once.
  if (video || enoughMoney || AnimationShowed(view.Type())) {
    view.SetVideoUpgradable(video, enoughMoney);
    return;
  }
  // Marked before the flash starts, so a render during it does not start a second one.
  _animationShowed[view.Type()] = true;
  PlayWarning(view);
}

void EquipmentUpgradePanel::PlayWarning(EquipmentUpgradeView& view) {
  // The gold button flashes red before the gems button takes its place, so the player
  // sees why the price changed currency.
  view.SetVideoUpgradable(false, true);
  engine::Button* gold = view.DefaultButton();
  if (!gold) {
    view.SetVideoUpgradable(false, false);
    return;
  }
  // The gold button is on show here although the gold falls short, so it must not take clicks.
  gold->interactable = false;
  engine::Image* image = gold->GetComponent<engine::Image>();
  if (!image) {
    view.SetVideoUpgradable(false, false);
    return;
  }
  engine::Sequence sequence = engine::Tweens::NewSequence();
  const std::array<engine::Color, 7> steps{kWarningRed, kWarningGrey, kWarningRed, kWarningGrey,
                                           kWarningRed, kWarningGrey, kWarningRed};
  for (const engine::Color& color : steps) sequence.Append(engine::UITweens::ColorTo(*image, color, kWarningStepSeconds));
  engine::Ref<EquipmentUpgradeView> target = &view;
  sequence.SetUpdate(true).SetLink(view).OnComplete([target] {
    if (target) target->SetVideoUpgradable(false, false);
  });
}

void EquipmentUpgradePanel::OfferVideo(EquipmentUpgradeView& view) {
  if (!_rewardedVideo) return;
  engine::Ref<EquipmentUpgradePanel> panel = this;
  engine::Ref<EquipmentUpgradeView> target = &view;
  _rewardedVideo->Show(kVideoPlacement, [panel, target](RewardedVideoResult result) {
    if (!panel) return;
    // Only a watched video upgrades, and nothing is charged for it. Results other than these two
    // leave the offer standing.
    if (result == RewardedVideoResult::Watched && target) panel->UpgradeSpell(*target);
    // With no video to show, the offer would sit there doing nothing: back to the prices.
    if (result == RewardedVideoResult::NotAvailable) panel->SkipVideoOffer();
  });
}

}  // namespace game
