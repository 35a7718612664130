#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Ref.h"
#include "rewards/DailyRewardDayView.h"

#include <vector>

namespace game {

/// The seven-day login reward panel. Opens by itself when the scene starts and a claim
/// is due; pauses the game while open.
class DailyReward : public engine::Behaviour {
 public:
  /// The panel shown and hidden.
  engine::Ref<engine::GameObject> _parrent;
  engine::Ref<engine::GameObject> _claimButton;
  engine::Ref<engine::GameObject> _presentButton;
  /// The seven tiles in day order.
  std::vector<engine::Ref<DailyRewardDayView>> _views;

  /// Opens the panel, with the claim button when a claim is due; logs and does nothing
  /// when the stored claim time cannot be read.
  void Show();
  void Show(bool showClaimButton);
  /// Claims the next day and pays it (bound to the claim button).
  void Claim();
  /// Hides the panel (bound to its close button).
  void Close();

  void Start() override;
  void OnDisable() override;

 private:
  engine::PauseRequest _pause;
};

}  // namespace game
