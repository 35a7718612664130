/*
 * Holds the daily reward's rules apart from its panel: when a claim is due, how a tile looks, how
 * the record advances and what each day pays. The time is passed in, so the date rules never read
 * a clock.
 */
#include "rewards/DailyRewardRules.h"

#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"
#include "economy/StatText.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <algorithm>

namespace game {
namespace {

void AddEquipmentLevel(EquipmentType type) {
  if (PlayerEquipment::HasStat(type)) {
    PlayerEquipment::AddLevel(type);
    return;
  }
  // No stat table in this scene: raise the stored level the table reads when it wakes.
  const std::string key = StatSaveKey(NameOf(type));
  // A missing key counts as level 1, so the first raise stores 2.
  engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 1) + 1);
}

}  // namespace

bool DailyClaimDue(const DailyRewardData& data, const engine::DateTime& utcNow) {
  const std::optional<engine::DateTime> claimed = data.TryGetDate();
  if (!claimed) return false;
  // The comparison is strict: a claim made at 10:00 is not yet due at exactly 10:00 the next day.
  return std::min(*claimed, utcNow).AddDays(1) < utcNow;
}

bool ClampClaimTime(DailyRewardData& data, const engine::DateTime& utcNow) {
  const std::optional<engine::DateTime> claimed = data.TryGetDate();
  if (!claimed || *claimed <= utcNow) return false;
  // The day index is kept; a wrong clock costs waiting time, not progress.
  data = DailyRewardData(data.LastClaimedIndex, utcNow);
  return true;
}

DailyRewardTile DailyRewardTileState(std::int32_t lastClaimedIndex, bool claimButtonShown, int day) {
  // After the last day a new cycle begins: with index 6 stored and the button shown, no tile is
  // marked and day 0 is outlined.
  if (lastClaimedIndex == kDailyRewardDays - 1 && claimButtonShown) return {false, day == 0};
  // With index 2 stored, days 0 to 2 are marked; the outline is on day 3 with the button shown, on
  // day 2 without it.
  return {lastClaimedIndex >= day, lastClaimedIndex + (claimButtonShown ? 1 : 0) == day};
}

DailyRewardData NextClaim(const DailyRewardData& data, const engine::DateTime& utcNow) {
  return DailyRewardData(data.LastClaimedIndex + 1, utcNow);
}

// Does not check whether a claim is due, which is the caller's job, and needs PlayerData::Instance
// set. The index to pay is read back from the new record.
std::int32_t ClaimDailyReward(const engine::DateTime& utcNow) {
  PlayerData& data = *PlayerData::Instance;
  data.DailyReward = NextClaim(data.DailyReward, utcNow);
  PayDailyReward(data.DailyReward.LastClaimedIndex);
  PlayerDataSaver::Save();
  return data.DailyReward.LastClaimedIndex;
}

// These payments must match the kDays table in DailyRewardPrefab.cpp, which is what the tiles
// promise.
void PayDailyReward(std::int32_t index) {
  switch (index) {
    case 0: PlayerMoney::AddMoney(Currency::Gems, 5, true); break;
    case 1: AddEquipmentLevel(EquipmentType::AirTank); break;
    case 2: PlayerMoney::AddMoney(Currency::Gold, 750, true); break;
    case 3: PlayerMoney::AddMoney(Currency::Gems, 55, true); break;
    case 4: AddEquipmentLevel(EquipmentType::Knife); break;
    case 5: PlayerMoney::AddMoney(Currency::Gems, 40, true); break;
    case 6: PlayerMoney::AddMoney(Currency::Gems, 120, true); break;
    default: engine::Log::Warning("INAPPROPRIATE CLAIM INDEX GIVEN"); break;
  }
}

}  // namespace game
