/*
 * Runs the submarine chooser and the rides from it. FindStartingPosition or ActivateSubmarine
 * builds the offers, sets the index and opens the chooser; Next and Prev move the index, and
 * ZoomToSubmarine aims the camera and sets the buttons to match. Select rides to the current
 * offer, for a locked one after ShowVideo, while CloseByButton leaves without a ride. An index of
 * -1 stands for the player's own position. Open takes the player out of play and Close brings the
 * player back after a delay, so each Open needs a later Close.
 */
#include "dive/SubmarineManager.h"

#include "dive/CameraMovement.h"
#include "dive/DiveStats.h"
#include "dive/InfoPanelView.h"
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerPresenter.h"
#include "dive/PlayerViewer.h"
#include "dive/SubmarineOffers.h"
#include "economy/IRewardedVideo.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "ui/LabelLocalization.h"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr const char* kVideoPlacement = "UnreachableSubmarine";
// Where the player comes out of a submarine it rode to.
const engine::Vector3 kDropOffset{0.0f, 2.0f, 0.0f};

engine::Ref<SubmarineManager> gInstance;
const engine::ProcessWideReset gReset{[] { gInstance = nullptr; }};

std::vector<std::int32_t> UnlockedIds() {
  const PlayerData* data = PlayerData::Loaded("SubmarineManager");
  return data && data->AvailableSubmarines ? *data->AvailableSubmarines : std::vector<std::int32_t>{};
}

}  // namespace

SubmarineManager* SubmarineManager::Instance() { return gInstance.Get(); }

void SubmarineManager::OnEnable() { gInstance = this; }

void SubmarineManager::OnDisable() {
  // Cleared only if it still points here, so disabling an old manager after a new one was enabled
  // keeps the new one registered.
  if (gInstance == this) gInstance = nullptr;
}

void SubmarineManager::FindStartingPosition() {
  SubmarineManager* self = gInstance.Get();
  if (!self) return;
  // Starting points are unlocked submarines only, without video offers; if there are none, the
  // chooser stays shut.
  self->UpdateAvailableSubmarines(false);
  if (self->_availableSubmarines.empty()) return;
  self->_startingPointDecision = true;
  self->_activatedSubmarine = nullptr;
  self->_index = -1;
  self->Open();
  self->ZoomToSubmarine(-1);
}

void SubmarineManager::ActivateSubmarine(Submarine& submarine) {
  SubmarineManager* self = gInstance.Get();
  if (!self) return;
  // Unlocking comes before the rebuild, so the list already holds this submarine as an unlocked
  // offer when the loop below looks for its index.
  self->Unlock(submarine);
  self->_startingPointDecision = false;
  self->UpdateAvailableSubmarines(true);
  self->_index = 0;
  for (std::size_t i = 0; i < self->_availableSubmarines.size(); ++i)
    if (self->_availableSubmarines[i] == &submarine) self->_index = static_cast<int>(i);
  self->_activatedSubmarine = &submarine;
  self->Open();
  // Only the used submarine shows its model; the others show their signs until Close turns the
  // models back on.
  for (const engine::Ref<Submarine>& other : self->_submarines)
    if (other) other->ToggleGraphics(other == &submarine);
  self->ZoomToSubmarine(self->_index);
}

void SubmarineManager::Open() {
  _open = true;
  SetPlayerOut(true);
  if (_infoPanel) _infoPanel->SetTargetAsCamera();
  ShowMainUI(false);
  if (_submarineUI) _submarineUI->SetActive(true);
}

void SubmarineManager::SetPlayerOut(bool out) {
  if (!_player) return;
  // No oxygen is used while choosing or riding.
  if (PlayerHydrogen* tank = _player->GetPlayerHydrogen()) {
    // The usage is saved only while the player is still available. A second call with true would
    // otherwise store the 0 set by the first, and the player would come back using no oxygen. For
    // the same reason IsAvailable changes only after this block.
    if (out && _player->IsAvailable) _usageAmount = tank->_usageAmount;
    tank->SetUsageAmount(out ? 0.0f : _usageAmount);
  }
  if (PlayerViewer* viewer = _player->GetPlayerViewer()) viewer->SetIsRendering(!out);
  _player->IsAvailable = !out;
  _onChooserChange.Invoke(out);
}

void SubmarineManager::ShowMainUI(bool shown) {
  if (!shown) {
    _mainUIShown.clear();
    for (const engine::Ref<engine::GameObject>& part : _mainUI) {
      // Entry i belongs to _mainUI[i]; a null part gets a false entry to keep the positions in
      // step.
      _mainUIShown.push_back(part && part->activeSelf());
      if (part) part->SetActive(false);
    }
    return;
  }
  // A part with no recorded state is shown.
  for (std::size_t i = 0; i < _mainUI.size(); ++i)
    if (_mainUI[i]) _mainUI[i]->SetActive(i < _mainUIShown.size() ? _mainUIShown[i] : true);
}

void SubmarineManager::Unlock(Submarine& submarine) {
  PlayerData* data = PlayerData::Loaded("SubmarineManager");
  // An id already in the record is not added again, which avoids duplicates and a needless save.
  if (!data || submarine.Unlocked()) return;
  if (!data->AvailableSubmarines) data->AvailableSubmarines.emplace();
  data->AvailableSubmarines->push_back(submarine.Id());
  PlayerDataSaver::Save();
}

void SubmarineManager::UpdateAvailableSubmarines(bool includeVideo) {
  std::vector<SubmarineSpot> spots;
  std::vector<Submarine*> scene;
  for (const engine::Ref<Submarine>& submarine : _submarines) {
    if (!submarine) continue;
    // Both lists skip null submarines and grow together, so the indices OfferSubmarines returns
    // fit scene, but not necessarily _submarines.
    scene.push_back(submarine.Get());
    spots.push_back({submarine->Id(), submarine->transform().position().y});
  }
  _availableSubmarines.clear();
  for (std::size_t i : OfferSubmarines(spots, UnlockedIds(), includeVideo, _surfaceLevel, RatedDepth(), _additionalSubmarines))
    _availableSubmarines.emplace_back(scene[i]);
  for (Submarine* submarine : scene) submarine->RenderLight(submarine->Unlocked() ? SubmarineLight::Green : SubmarineLight::Red);
}

Submarine* SubmarineManager::Offer(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _availableSubmarines.size()) return nullptr;
  return _availableSubmarines[static_cast<std::size_t>(index)].Get();
}

void SubmarineManager::ZoomToSubmarine(int index) {
  Submarine* offer = Offer(index);
  // With no offer at the index the camera looks at the player, and the ride button stays visible
  // but disabled because there is nowhere to ride.
  if (!offer) {
    if (_player) CameraMovement::SetTarget(&_player->transform());
    if (_defaultButton) {
      _defaultButton->gameObject().SetActive(true);
      _defaultButton->interactable = false;
    }
    if (_videoButton) _videoButton->gameObject().SetActive(false);
    RefreshCaption(nullptr);
    return;
  }
  CameraMovement::SetTarget(&offer->transform());
  const bool unlocked = offer->Unlocked();
  // The submarine in use was deactivated by its own interaction, so it is let through here; the
  // ride button's condition then leaves it out, as the player is already there.
  const bool usable = offer->Interactable() || offer == _activatedSubmarine.Get();
  if (_defaultButton) {
    _defaultButton->gameObject().SetActive(unlocked && usable && offer != _activatedSubmarine.Get());
    _defaultButton->interactable = true;
  }
  if (_videoButton) _videoButton->gameObject().SetActive(!unlocked && usable && _rewardedVideo);
  RefreshCaption(offer);
}

void SubmarineManager::RefreshCaption(Submarine* offer) {
  if (!_caption) return;
  if (!offer) {
    _caption->SetText(LabelLocalization::Translate("submarine_start_here"));
    return;
  }
  // The distance from the surface is rounded to whole metres: with the surface at 8 and the
  // submarine at y = -12.4, 20.4 is shown as 20. The name counts from 1, so id 0 reads as 1.
  const int depth = static_cast<int>(std::lround(std::abs(_surfaceLevel - offer->transform().position().y)));
  std::string text = LabelLocalization::Translate("submarine_name") + " " + std::to_string(offer->Id() + 1) + " · " +
                     std::to_string(depth) + " " + LabelLocalization::Translate("submarine_metres");
  // The order matters: the submarine in use is not interactable either and would be called
  // recharging if it weren't tested first.
  if (offer == _activatedSubmarine.Get()) text += "\n" + LabelLocalization::Translate("submarine_here");
  else if (!offer->Unlocked()) text += "\n" + LabelLocalization::Translate("submarine_locked");
  else if (!offer->Interactable()) text += "\n" + LabelLocalization::Translate("submarine_recharging");
  _caption->SetText(text);
}

void SubmarineManager::Next() {
  _index = NextOffer(_index, static_cast<int>(_availableSubmarines.size()), _startingPointDecision);
  ZoomToSubmarine(_index);
}

void SubmarineManager::Prev() {
  _index = PrevOffer(_index, static_cast<int>(_availableSubmarines.size()), _startingPointDecision);
  ZoomToSubmarine(_index);
}

void SubmarineManager::Select() {
  if (_infoPanel) _infoPanel->SetTargetAsPlayer();
  Submarine* destination = Offer(_index);
  if (!destination) return;
  Ride(*destination);
}

void SubmarineManager::Ride(Submarine& destination) {
  // The fade callbacks run seconds later, so they hold a Ref and test it in case the submarine is
  // gone by then.
  engine::Ref<Submarine> dest(destination);
  if (_player)
    if (PlayerViewer* viewer = _player->GetPlayerViewer()) viewer->SetIsRendering(false);
  _onSubmarineChosen.Invoke(destination);
  // Riding to a locked submarine unlocks it for good. The offers are rebuilt under the rule the
  // chooser opened with: video offers after a use, none for a starting point.
  if (!destination.Unlocked()) {
    Unlock(destination);
    UpdateAvailableSubmarines(!_startingPointDecision);
  }
  // A starting-point choice leaves no submarine behind, so only a ride from one recharges and
  // smokes at the origin.
  if (!_startingPointDecision && _activatedSubmarine) {
    _activatedSubmarine->Reactivate(kRideRecharge);
    _activatedSubmarine->Break();
  }
  // The destination is unusable from here on; its recharge starts after the arrival animation, or
  // at once without a fade image.
  destination.Deactivate();
  OnSubmarineUsed.Invoke(destination);
  if (_player) {
    const engine::Vector3 to = destination.transform().position() + kDropOffset;
    _player->transform().SetPosition(to);
    // The body is moved along with the transform so both agree on the place, and its speed is
    // cleared so none carries over into the arrival.
    if (engine::Rigidbody2D* body = _player->GetComponent<engine::Rigidbody2D>()) {
      body->SetPosition({to.x, to.y});
      body->SetVelocity(engine::Vector2::zero);
    }
  }
  // Closing shows every model; the destination's stays hidden until the screen is black.
  Close(2.0f * kFadeSeconds);
  if (!_loading) {
    destination.Reactivate(kRideRecharge);
    destination.Break();
    return;
  }
  destination.ToggleGraphics(false);
  // ToggleGraphics(false) has just put the sign in place of the model, so the sign is hidden as
  // well.
  if (engine::GameObject* sign = destination._signGraphics.Get()) sign->SetActive(false);
  engine::Image& fade = *_loading;
  fade.gameObject().SetActive(true);
  fade.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  // The screen is black after 3 s and clear again after 6 s, which matches the delay of 2 * 3 s
  // given to Close before the player returns. The model sinks while the screen clears, and the
  // recharge begins once it has landed.
  engine::UITweens::Fade(fade, 1.0f, kFadeSeconds).OnComplete([dest, fadeRef = engine::Ref<engine::Image>(fade)] {
    if (fadeRef) engine::UITweens::Fade(*fadeRef, 0.0f, kFadeSeconds);
    if (!dest) return;
    dest->ToggleGraphics(true);
    dest->PlayAnimation([dest] {
      if (!dest) return;
      dest->Reactivate(kRideRecharge);
      dest->Break();
    });
  });
}

void SubmarineManager::Close(float seconds) {
  for (const engine::Ref<Submarine>& submarine : _submarines)
    if (submarine) submarine->ToggleGraphics(true);
  if (_player) CameraMovement::SetTarget(&_player->transform());
  if (_infoPanel) _infoPanel->SetTargetAsPlayer();
  if (_submarineUI) _submarineUI->SetActive(false);
  _open = false;
  engine::Ref<SubmarineManager> self(this);
  engine::Tweens::DelayedCall(seconds, [self] {
    // If the chooser was opened again during the delay, the player has to stay out and the
    // controls hidden.
    if (!self || self->_open) return;
    self->ShowMainUI(true);
    self->SetPlayerOut(false);
  }).SetTarget(*this);
}

void SubmarineManager::CloseByButton(float seconds) {
  // The submarine used has been unusable since its interaction, so it needs a recharge even
  // without a ride. A starting-point choice has none to bring back.
  if (!_startingPointDecision && _activatedSubmarine) _activatedSubmarine->Reactivate(kCancelRecharge);
  Close(seconds);
}

void SubmarineManager::ShowVideo() {
  Submarine* offer = Offer(_index);
  if (!offer || !_rewardedVideo) return;
  engine::Ref<SubmarineManager> self(this);
  // The answer may come after the manager is gone, hence the Ref. A result other than these two
  // leaves the chooser open on the same offer.
  _rewardedVideo->Show(kVideoPlacement, [self](RewardedVideoResult result) {
    if (!self) return;
    if (result == RewardedVideoResult::Watched) {
      self->Select();
    } else if (result == RewardedVideoResult::NotAvailable) {
      engine::Log::Info("no video for the submarine ride");
      self->_onNoVideo.Invoke();
      self->CloseByButton(0.0f);
    }
  });
}

}  // namespace game
