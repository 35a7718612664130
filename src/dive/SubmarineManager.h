#pragma once

#include "dive/Submarine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace game {

class IRewardedVideo;
class InfoPanelView;
class PlayerPresenter;

/// The submarine network of a dive: the chooser of destinations and the rides. Using a
/// submarine unlocks it for good and opens the chooser over the unlocked ones (and, for a
/// rewarded video, a few locked ones within reach); at the start of a dive the chooser
/// offers the unlocked ones as starting points. One per scene while enabled; the static
/// calls do nothing without it.
class SubmarineManager : public engine::Behaviour {
 public:
  /// Raised with the destination of every ride; the submarine quests count it (bound
  /// to them in src/scenes, since the quests sit below the dive).
  inline static engine::StaticEvent<Submarine&> OnSubmarineUsed;

  /// Seconds a submarine recharges after a ride from or to it, and after a cancelled choice.
  static constexpr float kRideRecharge = 30.0f;
  static constexpr float kCancelRecharge = 1.0f;
  /// Seconds of the fade to black and of the fade back of a ride.
  static constexpr float kFadeSeconds = 3.0f;

  /// World y of the water surface.
  float _surfaceLevel = 8.0f;
  engine::Ref<PlayerPresenter> _player;
  /// Shows the camera's depth while the chooser looks around, else the player's.
  engine::Ref<InfoPanelView> _infoPanel;
  /// How many locked submarines may be offered for a video.
  int _additionalSubmarines = 2;
  /// All submarines of the scene, in scene order.
  std::vector<engine::Ref<Submarine>> _submarines;
  /// The full-screen fade of a ride.
  engine::Ref<engine::Image> _loading;
  /// The dive's own controls, hidden while the chooser is open (each gets back the state
  /// it had) and the chooser's.
  std::vector<engine::Ref<engine::GameObject>> _mainUI;
  engine::Ref<engine::GameObject> _submarineUI;
  engine::Ref<engine::Button> _defaultButton;
  engine::Ref<engine::Button> _videoButton;
  /// What the chooser says about the offer it looks at.
  engine::Ref<engine::Text> _caption;
  /// The ad service for the rides to locked submarines; set by the scene.
  IRewardedVideo* _rewardedVideo = nullptr;
  engine::Event<Submarine&> _onSubmarineChosen;
  /// True when the chooser takes the player out of play, false when the player is back.
  engine::Event<bool> _onChooserChange;
  /// A ride for a video found no video to show.
  engine::Event<> _onNoVideo;

  static SubmarineManager* Instance();
  /// The dive's intro ended: with at least one submarine unlocked, the chooser offers
  /// them as starting points (and staying where the player is).
  static void FindStartingPosition();
  /// The player used `submarine`: unlock it and open the chooser there.
  static void ActivateSubmarine(Submarine& submarine);

  void Next();
  void Prev();
  /// Rides to the offer looked at (nothing at −1, staying where the player is).
  void Select();
  /// Closes the chooser; the player is back in play after `seconds`.
  void Close(float seconds);
  /// The chooser's close button: the submarine used recharges briefly, then Close.
  void CloseByButton(float seconds);
  /// Rides to the locked offer looked at for a rewarded video.
  void ShowVideo();
  /// Looks at offer `index` (−1: the player).
  void ZoomToSubmarine(int index);
  /// Rebuilds the offers, with the video ones when `includeVideo`, and sets every light.
  void UpdateAvailableSubmarines(bool includeVideo);

  bool IsOpen() const { return _open; }
  bool StartingPointDecision() const { return _startingPointDecision; }
  int Index() const { return _index; }
  /// The offer at `index`, or null (−1 and out of range).
  Submarine* Offer(int index) const;
  std::size_t OfferCount() const { return _availableSubmarines.size(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open();
  void ShowMainUI(bool shown);
  void SetPlayerOut(bool out);
  void Unlock(Submarine& submarine);
  void Ride(Submarine& destination);
  void RefreshCaption(Submarine* offer);

  bool _startingPointDecision = false;
  bool _open = false;
  int _index = -1;
  float _usageAmount = 0.5f;
  engine::Ref<Submarine> _activatedSubmarine;
  std::vector<engine::Ref<Submarine>> _availableSubmarines;
  std::vector<bool> _mainUIShown;
};

}  // namespace game
