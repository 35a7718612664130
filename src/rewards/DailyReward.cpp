/*
 * Drives the daily reward panel on top of the date rules and the player record. Start corrects a
 * claim time lying in the future, then opens the panel if a claim is due; Claim pays through the
 * rules and redraws the tiles without the button. The pause is taken on showing and given back on
 * closing or disabling.
 */
#include "rewards/DailyReward.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "rewards/DailyRewardRules.h"

namespace game {

void DailyReward::Start() {
  if (_presentButton) _presentButton->SetActive(false);
  if (!PlayerData::Instance) return;
  const engine::DateTime now = engine::Time::UtcNow();
  // Saves just when the time was moved. After such a correction the claim is not due, so the panel
  // stays closed.
  if (ClampClaimTime(PlayerData::Instance->DailyReward, now)) PlayerDataSaver::Save();
  if (DailyClaimDue(PlayerData::Instance->DailyReward, now)) Show(true);
}

void DailyReward::Show() {
  if (!PlayerData::Instance) return;
  const DailyRewardData& data = PlayerData::Instance->DailyReward;
  if (!data.TryGetDate()) {
    engine::Log::Info("can't show: {}", data.ClaimedTimeText().value_or(""));
    return;
  }
  Show(DailyClaimDue(data, engine::Time::UtcNow()));
}

void DailyReward::Show(bool showClaimButton) {
  if (_parrent) _parrent->SetActive(true);
  if (!_pause.active()) _pause = engine::PauseRequest::Take("DailyReward");
  if (_claimButton) _claimButton->SetActive(showClaimButton);
  // Without a record, -1 leaves every tile unclaimed.
  const std::int32_t last = PlayerData::Instance ? PlayerData::Instance->DailyReward.LastClaimedIndex : -1;
  for (std::size_t i = 0; i < _views.size(); ++i) {
    // An unset tile is skipped but keeps its place, so later tiles retain their day numbers.
    if (!_views[i]) continue;
    const DailyRewardTile tile = DailyRewardTileState(last, showClaimButton, static_cast<int>(i));
    _views[i]->Render(static_cast<int>(i) + 1, tile.claimed, tile.current);
  }
}

void DailyReward::Claim() {
  // Checked again at the tap: the first claim stores the current time, so a quick second tap finds
  // nothing due.
  if (!PlayerData::Instance || !DailyClaimDue(PlayerData::Instance->DailyReward, engine::Time::UtcNow())) return;
  ClaimDailyReward(engine::Time::UtcNow());
  Show(false);
}

void DailyReward::Close() {
  if (_parrent) _parrent->SetActive(false);
  _pause.Release();
}

void DailyReward::OnDisable() { _pause.Release(); }

}  // namespace game
