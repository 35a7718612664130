/*
 * Records finished evenings and runs the screen that pays out the latest one. SetResult writes to
 * the player record and Render reads its newest entry back, so SetResult has to come before Show.
 * Render takes the pause and clears `_claimed`; Claim then ends the spawner's evening with a
 * factor, either directly or from the video's callback. Close releases the pause only after the
 * panel has shrunk, so every payout has to go through it.
 */
#include "bar/SushiResultView.h"

#include "bar/CustomerSpawner.h"
#include "bar/Dish.h"
#include "bar/DishCatalogue.h"
#include "bar/Graph.h"
#include "bar/SushiResultRules.h"
#include "economy/IRewardedVideo.h"
#include "engine/data/TranslationKeys.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "ui/LabelLocalization.h"
#include "ui/NumberText.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace game {
namespace {

// A missing player record or list reads as no evenings; the static empty vector lets a reference
// be returned in that case too.
const std::vector<SushiResult>& StoredResults() {
  static const std::vector<SushiResult> kNone;
  if (!PlayerData::Instance || !PlayerData::Instance->SushiResults) return kNone;
  return *PlayerData::Instance->SushiResults;
}

}  // namespace

void SushiResultView::DishWidget::Show(const Dish* dish) const {
  if (_icon) {
    _icon->gameObject().SetActive(dish != nullptr);
    if (dish) _icon->sprite = dish->Icon();
  }
  if (_name) _name->SetText(dish ? LabelLocalization::Translate(engine::TranslationKey(dish->Name())) : std::string{});
}

void SushiResultView::SetResult(engine::DateTime date, std::vector<std::int32_t> served, std::int32_t lostCount,
                                std::int32_t revenue) {
  if (!PlayerData::Instance) return;
  auto& results = PlayerData::Instance->SushiResults;
  // The list does not exist until the first evening is recorded.
  if (!results) results.emplace();
  AppendSushiResult(*results, SushiResult(date, std::move(served), lostCount, revenue));
  PlayerDataSaver::Save();
}

void SushiResultView::Show() {
  if (SushiResultView* view = Instance()) view->Render();
}

std::int32_t SushiResultView::OfferedMultiplier() {
  // Without a player record the offer is 3 as well.
  return PlayerData::Instance && PlayerData::Instance->SushiBarAdViewed != 0 ? 2 : 3;
}

void SushiResultView::Awake() {
  _instance = this;
  if (_parent) _parent->SetActive(false);
  if (_canvas) _canvas->SetEnabled(false);
}

void SushiResultView::OnDestroy() {
  // If another screen has registered since, its registration must survive this one's destruction.
  if (_instance.Get() == this) _instance = nullptr;
}

void SushiResultView::Render() {
  const std::vector<SushiResult>& results = StoredResults();
  // Leaves before the pause is taken; otherwise the game would stand still with no panel open to
  // end it.
  if (results.empty()) return;
  const SushiResult& latest = results.back();
  // The screen is reused from evening to evening, so the previous claim has to be forgotten.
  _claimed = false;
  _pause = engine::PauseRequest::Take("SushiResultView");
  if (_canvas) _canvas->SetEnabled(true);
  if (_parent) {
    _parent->SetActive(true);
    _parent->transform().SetLocalScale(engine::Vector3::one);
  }
  if (_servedCount) _servedCount->AnimateNumber(latest.ServedCount(), 1.5f);
  if (_lostCount) _lostCount->AnimateNumber(latest.LostCount(), 1.5f);

  if (_graph) {
    std::vector<float> points;
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < results.size(); ++i) {
      points.push_back(static_cast<float>(results[i].Revenue()));
      // The newest evening is labelled with the today text, the earlier ones with their dates.
      labels.push_back(i + 1 == results.size() ? _todayText : results[i].GetDateString());
    }
    _graph->DrawSquareGraph(points, labels);
  }

  const DishCatalogue* catalogue = DishCatalogue::Instance();
  // Without a catalogue every id maps to null, which leaves the ranking empty and clears the dish
  // widgets below.
  const std::vector<DishSales> ranking = RankBestSellers(
      results, [catalogue](std::int32_t id) { return catalogue ? (*catalogue)[id] : nullptr; });
  if (!ranking.empty() && catalogue) {
    const Dish& best = *ranking.front().dish;
    if (_levelText) _levelText->UpdateNumber((*catalogue)[best].Level);
    if (_moneyText) _moneyText->UpdateNumber(catalogue->GetBuyCost(best));
    if (_totalSoldText) _totalSoldText->UpdateNumber(ranking.front().sold);
  }
  _mostSoldFish.Show(ranking.empty() ? nullptr : ranking.front().dish);

  if (_profitArrow) {
    // A first evening or equal revenue counts as not risen and gets the red arrow.
    const bool rose = ProfitRose(results);
    _profitArrow->transform().SetLocalEulerAngles({0.0f, 0.0f, rose ? 90.0f : -90.0f});
    _profitArrow->SetColor(rose ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  }
  if (_profitText) _profitText->AnimateNumber(latest.Revenue(), 1.5f);
  if (_multiplierText) _multiplierText->SetText(fmt::format("x{}", OfferedMultiplier()));
  for (std::size_t i = 0; i < _otherCandidates.size(); ++i) {
    // Rank 0 is already shown as the best seller, so the widgets start at rank 1: with three
    // ranked dishes and four widgets, two are filled and two cleared.
    _otherCandidates[i].Show(i + 1 < ranking.size() ? ranking[i + 1].dish : nullptr);
  }

  if (_getMoneyButton) {
    _getMoneyButton->gameObject().SetActive(true);
    _getMoneyButton->interactable = true;
  }
  if (_timerButton) {
    engine::Image& timer = *_timerButton;
    timer.gameObject().SetActive(true);
    timer.SetFillAmount(1.0f);
    // A timer left from an earlier opening would go on changing the same fill.
    _timer.Kill();
    _timer = engine::Tweens::ToMember(timer, &engine::Image::fillAmount, &engine::Image::SetFillAmount, 0.0f, 5.0f)
                 .SetEase(engine::Ease::Linear)
                 .SetUpdate(true)
                 .OnComplete([&timer] { timer.gameObject().SetActive(false); });
  }
}

// `_claimed` is set only where the payout is made, so a video that was not watched leaves both
// ways of collecting open.
void SushiResultView::Claim(bool ad) {
  if (_claimed) return;
  if (_getMoneyButton) _getMoneyButton->interactable = false;
  _timer.Kill();
  if (_timerButton) _timerButton->gameObject().SetActive(false);
  if (!ad || !_rewardedVideo) {
    if (ad) {
      // Without an ad service there is no video: the offer comes back as if it had none.
      engine::Ref<engine::Button> button = _getMoneyButton;
      engine::Tweens::DelayedCall(3.0f, [button] { if (button) button->interactable = true; }, true).SetLink(gameObject());
      return;
    }
    _claimed = true;
    // The plain collect pays the revenue once, hence the factor 1.
    if (_spawner) _spawner->End(1.0f);
    Close();
    return;
  }
  // The answer can arrive after the screen is gone, so the callback holds a checked reference
  // instead of `this`.
  engine::Ref<SushiResultView> self = this;
  _rewardedVideo->Show(kPlacement, [self](RewardedVideoResult result) {
    // The plain collect stays possible while the video is pending; this second check keeps the
    // evening from being paid twice.
    if (!self || self->_claimed) return;
    // Any result but a watched video pays nothing and makes the button usable again after 3 s.
    if (result != RewardedVideoResult::Watched) {
      engine::Ref<engine::Button> button = self->_getMoneyButton;
      engine::Tweens::DelayedCall(3.0f, [button] { if (button) button->interactable = true; }, true)
          .SetLink(self->gameObject());
      return;
    }
    self->_claimed = true;
    // Read before the view counter rises: the first video pays the 3 it offered, while reading
    // afterwards would give 2.
    const std::int32_t multiplier = OfferedMultiplier();
    if (PlayerData::Instance) {
      ++PlayerData::Instance->SushiBarAdViewed;
      PlayerDataSaver::Save();
    }
    const std::vector<SushiResult>& results = StoredResults();
    // Shows the multiplied sum, such as 600 for a revenue of 200 at 3; the spawner below gets only
    // the factor.
    if (self->_profitText && !results.empty()) self->_profitText->AnimateNumber(multiplier * results.back().Revenue(), 1.5f);
    if (self->_spawner) self->_spawner->End(static_cast<float>(multiplier));
    if (self->_getMoneyButton) self->_getMoneyButton->gameObject().SetActive(false);
    self->Close();
  });
}

void SushiResultView::Close() {
  // With no panel there is nothing to animate, so the pause ends at once.
  if (!_parent) {
    _pause.Release();
    return;
  }
  engine::Transform& panel = _parent->transform();
  engine::Ref<engine::GameObject> parent = _parent;
  engine::Sequence closing = engine::Tweens::NewSequence();
  closing.SetLink(gameObject());
  // The sequence has to advance while the pause is still held, because its last callback is what
  // releases it.
  closing.SetUpdate(true);
  closing.AppendInterval(2.0f);
  closing.Append(engine::Tweens::Scale(panel, 0.0f, 0.3f));
  engine::Ref<SushiResultView> self = this;
  closing.AppendCallback([parent, self] {
    if (parent) parent->SetActive(false);
    if (self && self->_canvas) self->_canvas->SetEnabled(false);
    if (self) self->_pause.Release();
  });
}

}  // namespace game
