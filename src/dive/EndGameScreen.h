#pragma once

#include "dive/PlayerInventory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NumberText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class IRewardedVideo;

/// The screen shown when the tank runs dry: enabling its object pauses the game and
/// offers one revive (for a video while none was used and one is available, else for
/// gems) under a countdown on real time, then moves on ad -> inventory -> normal
/// sub-screen. At most one video revive per dive; after a gem revive the next empty
/// tank skips the offers.
class EndGameScreen : public engine::Behaviour {
 public:
  static constexpr std::string_view kVideoPlacement = "ExtraOxygen";

  /// Countdown length in whole seconds.
  int _timerTime = 5;
  /// The radial ring the countdown drains.
  engine::Ref<engine::Image> _timerImage;
  /// The bag whose weight prices the gem revive.
  engine::Ref<PlayerInventory> _playerInventory;
  engine::Ref<engine::GameObject> _adEndScreen;
  engine::Ref<engine::GameObject> _inventoryEndScreen;
  engine::Ref<engine::GameObject> _normalEndScreen;
  engine::Ref<engine::GameObject> _adButton;
  engine::Ref<engine::GameObject> _gemsButton;
  engine::Ref<engine::Text> _timerText;
  engine::Ref<NumberText> _costText;
  engine::Event<> _onOpen;
  /// Raised by a paid revive; the scene binds it to the tank's Revive().
  engine::Event<> _onRevive;
  /// Device-local count of revives earned by videos.
  std::string _reviveForVideoCountKey = "revivesForVideoCount";
  /// The ad service; not owned. Without it no video is offered.
  IRewardedVideo* _rewardedVideo = nullptr;
  /// Whether a video can be shown now; unset means never.
  std::function<bool()> _videoAvailable;

  /// Gems a revive costs with `totalWeight` kilograms in the bag: the weight rounded up, plus 5.
  static std::int32_t ReviveCostFor(float totalWeight);
  /// The revive's price for the bag as it is now.
  std::int32_t ReviveCost() const;
  bool RevivedByVideo() const { return _revivedByVideo; }
  bool RevivedByGems() const { return _revivedByGems; }
  /// The countdown is running.
  bool CountingDown() const { return _timerSeqence.IsActive(); }

  /// Pays the price in gems and revives; a wallet that cannot pay reports it and the countdown goes on.
  void ReviveForGems();
  /// Offers the video; watched to the end it revives, otherwise the gem offer takes its place.
  void ReviveForVideo();
  /// Stops the countdown and shows the next sub-screen (ad -> inventory -> normal).
  void OpenNextScreen();
  /// Stops the countdown and hides the screen with its sub-screens.
  void CloseScreen();
  /// Raises `_onRevive`, then closes.
  void Revive();
  /// Starts the dive over (reloads the scene).
  void RestartGame();
  /// Quits the game.
  void EndGame();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool VideoOffered() const;
  void StartCountdown();

  bool _revivedByVideo = false;
  bool _revivedByGems = false;
  engine::Sequence _timerSeqence;
  engine::PauseRequest _pause;
};

}  // namespace game
