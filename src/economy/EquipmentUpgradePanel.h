#pragma once

#include "economy/EquipmentType.h"
#include "economy/EquipmentUpgradeView.h"
#include "economy/IRewardedVideo.h"
#include "economy/StatUpgradePanel.h"

#include <cstdint>
#include <map>
#include <memory>

namespace game {

/// The equipment upgrade screen of the boat. Besides gold it takes gems when gold is
/// short (after a one-time warning per row), locks a stat at the end of its price
/// table and, once per visit, offers a free upgrade by rewarded video on every row
/// but the knife's. Rows must be EquipmentUpgradeView.
class EquipmentUpgradePanel : public StatUpgradePanel<EquipmentType> {
 public:
  /// The rewarded-video placement of the free upgrade.
  static constexpr const char* kVideoPlacement = "BonusReefUpgrade";
  /// Duration of one colour step of the warning, in seconds.
  static constexpr float kWarningStepSeconds = 0.3f;

  /// The ad service the video offer goes through; no offer runs without one.
  std::shared_ptr<IRewardedVideo> _rewardedVideo;

  /// Whether the warning of `type` has played in this visit.
  bool AnimationShowed(EquipmentType type) const;

  void Start() override;
  /// Turns the video offer down for the rest of the visit: every row shows its price again.
  void SkipVideoOffer();

 protected:
  void UpgradeSpell(View& view) override;
  void OnRender(View& view) override;

 private:
  void RenderButtons(EquipmentUpgradeView& view, bool video, bool enoughMoney);
  void PlayWarning(EquipmentUpgradeView& view);
  void OfferVideo(EquipmentUpgradeView& view);

  std::int32_t _upgradesCount = 3;
  std::map<EquipmentType, bool> _animationShowed;
};

}  // namespace game
