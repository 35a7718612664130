/*
 * Offers a revive for a video or gems while a countdown runs, then leads on to the inventory and
 * final screens. OnEnable takes the pause, picks the offer and starts the timeline, whose
 * completion calls OpenNextScreen. A successful offer goes through Revive to CloseScreen, which
 * deactivates the object, and OnDisable releases the pause. The two _revivedBy flags are not reset
 * here, so they shape later openings.
 */
#include "dive/EndGameScreen.h"

#include "economy/IRewardedVideo.h"
#include "economy/PlayerMoney.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetScale(const engine::Ref<engine::GameObject>& object, float scale) {
  if (object) object->transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

std::int32_t EndGameScreen::ReviveCostFor(float totalWeight) {
  // Rounds up before adding the base price: 12.3 costs 13 + 5 = 18, and an empty bag costs 5.
  return static_cast<std::int32_t>(std::ceil(std::max(totalWeight, 0.0f))) + 5;
}

std::int32_t EndGameScreen::ReviveCost() const {
  return ReviveCostFor(_playerInventory ? _playerInventory->TotalWeight() : 0.0f);
}

bool EndGameScreen::VideoOffered() const {
  // _videoAvailable is tested for a target before it is called.
  return !_revivedByVideo && _rewardedVideo && _videoAvailable && _videoAvailable();
}

void EndGameScreen::OnEnable() {
  SetShown(_adEndScreen, true);
  SetShown(_inventoryEndScreen, false);
  SetShown(_normalEndScreen, false);
  // Held until OnDisable, so the game stays paused through the later screens too.
  _pause = engine::PauseRequest::Take("EndGameScreen");
  _onOpen.Invoke();

  if (_costText) _costText->UpdateNumber(ReviveCost());
  const bool video = VideoOffered();
  SetShown(_adButton, video);
  SetShown(_gemsButton, !video);
  StartCountdown();
}

void EndGameScreen::OnDisable() {
  _timerSeqence.Kill();
  _pause.Release();
}

void EndGameScreen::StartCountdown() {
  _timerSeqence.Kill();
  engine::Ref<EndGameScreen> self(*this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetUpdate(true).SetLink(gameObject()).OnComplete([self] {
    if (self) self->OpenNextScreen();
  });
  // Stored before the early return and before any step is added, so OnDisable can stop the
  // timeline in either case.
  _timerSeqence = sequence;
  // One gem revive per dive: the next empty tank goes straight on.
  if (_revivedByGems) return;

  engine::Ref<engine::Text> digits = _timerText;
  const auto show = [digits](int value) {
    if (digits) digits->SetText(std::to_string(value));
  };
  const auto scaleOffers = [this, &sequence](float at, float to) {
    for (const engine::Ref<engine::GameObject>& offer : {_adButton, _gemsButton}) {
      if (offer) sequence.Insert(at, engine::Tweens::Scale(offer->transform(), to, 0.5f));
    }
  };
  show(_timerTime);
  SetScale(_adButton, 0.0f);
  SetScale(_gemsButton, 0.0f);
  // The digits pop in, then the ring fills while the offers grow; a second's pause;
  // one second per digit draining the ring; the offers shrink away; a last pause.
  if (_timerText) {
    _timerText->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    sequence.Insert(0.0f, engine::Tweens::Scale(_timerText->transform(), 1.0f, 0.5f));
  }
  if (_timerImage) {
    _timerImage->SetFillAmount(0.0f);
    sequence.Insert(0.5f, engine::UITweens::FillAmount(*_timerImage, 1.0f, 0.5f));
  }
  scaleOffers(0.5f, 1.0f);
  constexpr float kFirstStep = 2.0f;
  for (int k = 1; k <= _timerTime; ++k) {
    // With _timerTime = 5 the steps start at 2, 3, 4, 5 and 6 s, show 4 down to 0 and drain the
    // ring to 0.8, 0.6, 0.4, 0.2 and 0.
    const float at = kFirstStep + static_cast<float>(k - 1);
    sequence.InsertCallback(at, [show, value = _timerTime - k] { show(value); });
    if (_timerImage) {
      const float fill = 1.0f - static_cast<float>(k) / static_cast<float>(_timerTime);
      sequence.Insert(at, engine::UITweens::FillAmount(*_timerImage, fill, 1.0f).SetEase(engine::Ease::OutSine));
    }
  }
  // For 5 digits this is 7: the offers shrink from 7.5 to 8 s, and the interval below fills up to
  // 9 s.
  const float stepsEnd = kFirstStep + static_cast<float>(_timerTime);
  scaleOffers(stepsEnd + 0.5f, 0.0f);
  // The timeline ends with its last step; the closing pause comes after it.
  sequence.AppendInterval(stepsEnd + 2.0f - sequence.Duration());
}

void EndGameScreen::ReviveForGems() {
  const std::int32_t cost = ReviveCost();
  // A failed payment returns before anything changes, so the countdown goes on.
  if (!PlayerMoney::Has(Currency::Gems) || !PlayerMoney::TryTakeMoney(Currency::Gems, cost)) return;
  _revivedByGems = true;
  Revive();
}

void EndGameScreen::ReviveForVideo() {
  if (!VideoOffered()) return;
  // Set before Show, so a second press does nothing and a video that fails is not offered again.
  _revivedByVideo = true;
  engine::Ref<EndGameScreen> self(*this);
  _rewardedVideo->Show(std::string(kVideoPlacement), [self](RewardedVideoResult result) {
    if (!self) return;
    EndGameScreen& screen = *self.Get();
    if (result != RewardedVideoResult::Watched) {
      // No reward: closing now would leave the diver at an empty tank with no screen,
      // so the gem offer takes the video's place and the countdown goes on.
      SetShown(screen._adButton, false);
      SetShown(screen._gemsButton, true);
      SetScale(screen._gemsButton, 1.0f);
      return;
    }
    const std::string& key = screen._reviveForVideoCountKey;
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
    engine::PlayerPrefs::Save();
    engine::Analytics::ReportEvent("rewarded_video_watched", {{"placement", std::string(kVideoPlacement)}});
    screen.Revive();
  });
}

void EndGameScreen::Revive() {
  // Listeners run before the screen closes, while its pause is still held.
  _onRevive.Invoke();
  CloseScreen();
}

void EndGameScreen::CloseScreen() {
  _timerSeqence.Kill();
  SetShown(_adEndScreen, false);
  SetShown(_inventoryEndScreen, false);
  SetShown(_normalEndScreen, false);
  gameObject().SetActive(false);
}

void EndGameScreen::OpenNextScreen() {
  _timerSeqence.Kill();
  // Both states are read before any change. Otherwise, showing the inventory screen could count as
  // already shown and open the final one in the same call.
  const bool adShown = _adEndScreen && _adEndScreen->activeSelf();
  const bool inventoryShown = _inventoryEndScreen && _inventoryEndScreen->activeSelf();
  if (inventoryShown) SetShown(_normalEndScreen, true);
  if (adShown) SetShown(_inventoryEndScreen, true);
  SetShown(_adEndScreen, false);
}

void EndGameScreen::RestartGame() { engine::SceneManager::LoadScene(engine::SceneManager::activeSceneIndex()); }

void EndGameScreen::EndGame() { engine::Application::Quit(); }

}  // namespace game
