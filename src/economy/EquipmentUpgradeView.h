#pragma once

#include "economy/EquipmentType.h"
#include "economy/PlayerEquipment.h"
#include "economy/StatUpgradeView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/NumberText.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

/// A row of the equipment screen: the gold row plus a description, a gem price (used
/// when gold is short), the one-time video offer with its skip button and the lock
/// shown at the end of the price table. Exactly one way to pay is visible at a time.
class EquipmentUpgradeView : public StatUpgradeView<EquipmentType> {
 public:
  using StatUpgradeView::Render;

  engine::Ref<engine::Text> _descriptionText;
  /// Shown when the stat cannot be upgraded further.
  engine::Ref<engine::GameObject> _lock;
  engine::Ref<engine::Button> _defaulUpgradeButton;
  engine::Ref<engine::Button> _gemsUpgradeButton;
  engine::Ref<engine::Button> _videoUpgradeButton;
  engine::Ref<engine::Button> _skipButton;
  /// The gem price on the gems button.
  engine::Ref<NumberText> _gemsCostText;

  bool IsVideoUpgrade() const;
  /// The gold button.
  engine::Button* DefaultButton() const { return _defaulUpgradeButton.Get(); }
  bool Locked() const;

  /// Shows the buttons of a video offer, of an affordable or of an unaffordable price;
  /// a locked row shows none.
  void SetVideoUpgradable(bool video, bool enoughMoney);
  /// The same with the affordability stored by the last call.
  void SetVideoUpgradable(bool video);

  void SetVideoUpgrade(std::function<void()> action) { _videoUpgrade = std::move(action); }
  void SetGemsUpgrade(std::function<void()> action) { _gemsUpgrade = std::move(action); }
  void SetSkip(std::function<void()> action) { _skip = std::move(action); }
  /// Bound to the video button.
  void UpgradeByVideo();
  /// Bound to the gems button.
  void UpgradeByGems();
  /// Bound to the skip button: turns the video offer down.
  void Skip();

  void Render(const Stat& stat, std::int32_t cost) override;
  /// Also hides the lock.
  void Render(const std::string& sprite, const std::string& name, std::int32_t level, std::int32_t cost) override;
  void Render(const std::string& sprite, const std::string& name, std::int32_t level, std::int32_t cost,
              const std::string& description);

  /// Shows the lock and hides every way to pay.
  void Lock();
  /// The stat's description, cut at its "/" while locked; the stat table must be live.
  void SetDescription();

 private:
  static void Show(const engine::Ref<engine::Button>& button, bool visible);

  std::function<void()> _videoUpgrade;
  std::function<void()> _gemsUpgrade;
  std::function<void()> _skip;
  bool _enoughMoney = false;
};

}  // namespace game
