/*
 * Builds one tween sequence that first draws the rows at the snapshot's progress and then moves
 * them to the current progress. OnEnable takes the pause and calls Open, which compares the two
 * progress maps to choose which chests animate and which control appears at the end. The sequence
 * has this view as its target, so OnDisable can stop it, while the claim and cross controls have
 * tweens targeted at their own transforms. The snapshot is shared by all instances and changes
 * only through RecordProgress or its reset.
 */
#include "quests/DailyQuestsProgressView.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "quests/DailyQuestList.h"
#include "quests/Quest.h"
#include "quests/QuestsSystem.h"
#include "record/PlayerData.h"
#include "rewards/ChestsManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kRenderSeconds = 0.5f;
constexpr float kHoldSeconds = 0.5f;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// A function static, so the snapshot belongs to no single board. The reset object is built on the
// first call and holds the lambda that empties the snapshot.
std::optional<DailyQuestsProgressView::ProgressMap>& Snapshot() {
  static std::optional<DailyQuestsProgressView::ProgressMap> snapshot;
  static engine::ProcessWideReset reset{[] { snapshot.reset(); }};
  return snapshot;
}

std::vector<Quest*> TodayQuests() {
  const DailyQuestList* daily = QuestsSystem::DailyQuests();
  return daily ? daily->TodayQuests() : std::vector<Quest*>{};
}

// A quest missing from the map counts as 0, so one started after the snapshot plays from an empty
// bar.
int ProgressOf(const Quest& quest, const DailyQuestsProgressView::ProgressMap& progress) {
  const auto found = progress.find(quest.Id());
  return found == progress.end() ? 0 : found->second;
}

std::string Pairs(const DailyQuestsProgressView::ProgressMap& progress) {
  std::vector<std::string> pairs;
  for (const auto& [id, value] : progress) pairs.push_back(fmt::format("{}-{}", id, value));
  return fmt::format("{}", fmt::join(pairs, " "));
}

}  // namespace

void DailyQuestsProgressView::RecordProgress() { Snapshot() = GetCurrentProgress(); }

const std::optional<DailyQuestsProgressView::ProgressMap>& DailyQuestsProgressView::StartingProgress() {
  return Snapshot();
}

DailyQuestsProgressView::ProgressMap DailyQuestsProgressView::GetCurrentProgress() {
  ProgressMap progress;
  for (const Quest* quest : TodayQuests()) {
    // A finished quest may have stored less than its target (its progress is not kept).
    progress[quest->Id()] = quest->Status() == QuestStatus::Completed ? quest->TargetProgress() : quest->Progress();
  }
  return progress;
}

std::string DailyQuestsProgressView::CounterText(const std::vector<Quest*>& today, const ProgressMap& progress) {
  // Compares for equality, which suits maps from GetCurrentProgress because completed quests are
  // stored there as exactly their target. With progress 5 of 5 and 1 of 2, the text is "1/2".
  const auto done = std::count_if(today.begin(), today.end(), [&progress](const Quest* quest) {
    return ProgressOf(*quest, progress) == quest->TargetProgress();
  });
  return fmt::format("{}/{}", done, today.size());
}

// At 21:15:30, 76530 seconds have passed and 9870 are left, giving "02:44:30". At midnight exactly
// it reads "24:00:00", never zero.
std::string DailyQuestsProgressView::CountdownText(engine::DateTime utcNow) {
  const std::int64_t sinceMidnight = utcNow.Hour() * 3600 + utcNow.Minute() * 60 + utcNow.Second();
  const std::int64_t left = kSecondsPerDay - sinceMidnight;
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void DailyQuestsProgressView::OnEnable() {
  // Takes the pause only when none is held, so repeated enabling keeps a single request.
  if (!_pause.active()) _pause = engine::PauseRequest::Take("DailyQuestsProgressView");
  _sinceCountdown = 0.0f;
  if (_timeText) _timeText->SetText(CountdownText(engine::Time::UtcNow()));
  Open();
}

void DailyQuestsProgressView::OnDisable() {
  // Stops the sequence before the view goes away. The pause is released here too, for when the
  // board is disabled without Close.
  engine::Tweens::Kill(*this);
  _pause.Release();
}

void DailyQuestsProgressView::Update() {
  // Uses unscaled time because the board holds the game paused.
  _sinceCountdown += engine::Time::unscaledDeltaTime();
  if (_sinceCountdown < 1.0f) return;
  // Subtracts a second instead of zeroing, so the leftover fraction carries over and the ticks do
  // not drift.
  _sinceCountdown -= 1.0f;
  if (_timeText) _timeText->SetText(CountdownText(engine::Time::UtcNow()));
}

void DailyQuestsProgressView::Open() {
  // With no snapshot yet, one is taken now, so start and current progress are equal and nothing
  // appears to move. Opening never replaces an existing snapshot, so opening again replays the
  // same gain.
  if (!Snapshot()) RecordProgress();
  const ProgressMap starting = *Snapshot();
  const ProgressMap current = GetCurrentProgress();
  const std::vector<Quest*> today = TodayQuests();

  if (_closeButton) _closeButton->SetActive(false);
  if (_crossCloseButton) _crossCloseButton->SetActive(false);
  if (_parent) _parent->SetActive(true);
  if (_claimReward) {
    // A scale tween still running on the claim control would overwrite the zero scale set next.
    engine::Tweens::Kill(_claimReward->transform());
    _claimReward->transform().SetLocalScale(engine::Vector3::zero);
  }
  _onOpen.Invoke();
  ShowCounter(today, starting);
  engine::Log::Info("_startingProgress: {}", Pairs(starting));
  engine::Log::Info("GetCurrentProgress(): {}", Pairs(current));

  // Only a chest earned since the snapshot plays its opening; one already open at the
  // snapshot opens at once.
  std::vector<bool> animateChests;
  for (const Quest* quest : today) {
    const int target = quest->TargetProgress();
    // With target 5, going from 2 to 5 animates the chest; 5 to 5 and 2 to 4 do not.
    animateChests.push_back(ProgressOf(*quest, starting) != target && ProgressOf(*quest, current) == target);
  }

  // Drops the sequence of an earlier opening, so two of them never drive the same rows.
  engine::Tweens::Kill(*this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetUpdate(true).SetTarget(*this);
  // The first pass has zero duration and puts the rows at the snapshot; the second moves them to
  // the current values.
  AppendRender(sequence, today, starting, 0.0f, animateChests);
  AppendRender(sequence, today, current, kRenderSeconds, animateChests);
  sequence.AppendInterval(kHoldSeconds);

  const bool chestsQueued = PlayerData::Instance && PlayerData::Instance->Chests && !PlayerData::Instance->Chests->empty();
  engine::Ref<DailyQuestsProgressView> self(*this);
  // Queued chests come first, so the claim control grows in after the hold. With no change in
  // progress, the cross appears at once, outside the sequence. Otherwise the close button appears
  // when the sequence ends.
  if (chestsQueued && _claimReward) {
    sequence.Append(engine::Tweens::Scale(_claimReward->transform(), 1.0f, kGrowSeconds));
  } else if (current == starting) {
    if (_crossCloseButton) GrowIn(*_crossCloseButton);
  } else {
    sequence.AppendCallback([self] {
      if (self && self->_closeButton) self->_closeButton->SetActive(true);
    });
  }
}

void DailyQuestsProgressView::ClaimReward() {
  if (!_claimReward) return;
  engine::Ref<DailyQuestsProgressView> self(*this);
  engine::Transform& claim = _claimReward->transform();
  engine::Tweens::Kill(claim);
  // The queue opens only once the control has shrunk away. That call does not depend on the view,
  // so just the button needs the self check.
  engine::Tweens::Scale(claim, 0.0f, kGrowSeconds).SetUpdate(true).SetTarget(claim).OnComplete([self] {
    ChestsManager::OpenQueueChests();
    if (self && self->_closeButton) self->_closeButton->SetActive(true);
  });
}

void DailyQuestsProgressView::Close() {
  if (_parent) _parent->SetActive(false);
  // Hiding _parent need not disable this component, so the pause is released here instead of
  // waiting for OnDisable.
  _pause.Release();
}

// Row visibility changes while the sequence is being built; only the returned tweens and the
// counter wait for playback. animateChests needs one entry per quest in today.
void DailyQuestsProgressView::AppendRender(engine::Sequence& sequence, const std::vector<Quest*>& today,
                                           const ProgressMap& progress, float renderTime,
                                           const std::vector<bool>& animateChests) {
  bool first = true;
  for (std::size_t i = 0; i < _questViews.size(); ++i) {
    QuestItemView* row = _questViews[i].Get();
    if (!row) continue;
    row->gameObject().SetActive(i < today.size());
    if (i >= today.size()) continue;
    engine::Tween bar = row->Render(*today[i], ProgressOf(*today[i], progress), renderTime, animateChests[i]);
    if (!bar) continue;
    // The first tween opens a new step and the others join it, so all bars move together. A flag
    // is used instead of i == 0 because the first row may be unset or return no tween.
    if (first) sequence.Append(bar);
    else sequence.Join(bar);
    first = false;
  }
  engine::Ref<DailyQuestsProgressView> self(*this);
  // Copies today and progress, since the callback runs after this call's references may be gone.
  sequence.AppendCallback([self, today, progress] {
    if (self) self->ShowCounter(today, progress);
  });
}

void DailyQuestsProgressView::ShowCounter(const std::vector<Quest*>& today, const ProgressMap& progress) {
  if (_questCounter) _questCounter->SetText(CounterText(today, progress));
}

void DailyQuestsProgressView::GrowIn(engine::GameObject& control) {
  engine::Transform& transform = control.transform();
  control.SetActive(true);
  engine::Tweens::Kill(transform);
  transform.SetLocalScale(engine::Vector3::zero);
  engine::Tweens::Scale(transform, 1.0f, kGrowSeconds).SetUpdate(true).SetTarget(transform);
}

}  // namespace game
