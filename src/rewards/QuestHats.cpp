/*
 * Checks the achievement table against the player's progress and grants what is newly reached.
 * Each condition is a function that reads the record, money, equipment, dishes or preferences when
 * called, so the table is built once yet gives current answers. Ownership flags prevent repeated
 * grants: an owned hat is skipped before its condition is evaluated.
 */
#include "rewards/QuestHats.h"

#include "bar/DishCatalogue.h"
#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/ChestsManager.h"
#include "rewards/SkinsSystem.h"
#include "record/PlayerData.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

// A missing record or missing achievements yield a default-constructed set, so conditions reading
// it need no null tests of their own.
const AchievementsData& Achievements() {
  static const AchievementsData none;
  return PlayerData::Instance && PlayerData::Instance->AchievementsData ? *PlayerData::Instance->AchievementsData : none;
}

std::int32_t Balance(Currency currency) {
  return PlayerMoney::Has(currency) ? PlayerMoney::GetCurrency(currency).Amount() : 0;
}

bool RiceCookedEnough() {
  const DishCatalogue* catalogue = DishCatalogue::Instance();
  const Dish* rice = catalogue ? (*catalogue)[0] : nullptr;
  // The bound is strict: 51 cooked is the first amount that passes.
  return rice && (*catalogue)[*rice].CookedAmount > 50;
}

bool AnyStatAbove24() {
  if (!PlayerEquipment::Instance()) return false;
  // Held in a local so that begin and end come from the same container.
  const auto stats = PlayerEquipment::Stats();
  return std::any_of(stats.begin(), stats.end(), [](const auto& stat) { return stat->Level() > 24; });
}

}  // namespace

const std::vector<std::pair<int, std::function<bool()>>>& QuestHats::Conditions() {
  // Order matters for CYLINDER, which counts owned hats: with 28 flags set and two hats granted
  // earlier in the same pass, it sees 30 and follows at once. Hat 0 has a flag in that count too.
  static const std::vector<std::pair<int, std::function<bool()>>> conditions{
      {UNICORN, [] { return engine::PlayerPrefs::GetInt("rewardedAdViewedCount", 0) >= 20; }},
      {LEPRECHAUN, [] { return Achievements().BoughtGoldForCrystals; }},
      {BACHELOR, [] { return PlayerData::Instance && PlayerData::Instance->TutorialFinished; }},
      {SPIKES, [] { return Achievements().FuguDamaged > 14; }},
      {PAPERBAG, [] { return Achievements().ClientsMissed >= 100; }},
      {CHEF, [] { return Achievements().TotalDishServed >= 500; }},
      {SHARK, [] { return Achievements().SharksKilled > 4; }},
      {RICE, [] { return RiceCookedEnough(); }},
      {MUSHROOM, [] { return AnyStatAbove24(); }},
      {DIVING_HELM, [] { return PlayerData::Instance && PlayerData::Instance->MaxDepth > 250.0f; }},
      {EXECUTIONER, [] { return Achievements().KilledWithKnife > 24; }},
      {PIRATE, [] { return Achievements().ComeBacks > 20; }},
      {rHAT, [] { return Achievements().DivesWithRLanguage > 9; }},
      {TINFOIL, [] { return Achievements().BarSkips > 9; }},
      {COIN, [] { return Balance(Currency::Gold) > 100000; }},
      {MINER, [] { return Balance(Currency::Gems) > 500; }},
      {CYLINDER, [] { return SkinsSystem::UnlockedCount() >= 30; }},
  };
  return conditions;
}

void QuestHats::TryUnlockHats() {
  if (!PlayerData::Instance) return;
  for (const auto& [hat, reached] : Conditions()) {
    if (SkinsSystem::GetHatUnlocked(hat) || !reached()) continue;
    ChestsManager::EnqueueHatChest(Chest(ChestType::Epic, 0, 0, {}, {hat}));
    SkinsSystem::UnlockHat(hat);
  }
  // Runs once after the loop, also when nothing was granted, so several new hats are queued before
  // the showing starts.
  ChestsManager::OpenHatQueueChests();
}

}  // namespace game
