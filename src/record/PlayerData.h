#pragma once

#include "record/DishStorageData.h"
#include "record/IngredientStorageData.h"
#include "record/SushiResult.h"
#include "record/QuestStatus.h"
#include "record/Chest.h"
#include "record/DailyRewardData.h"
#include "record/AchievementsData.h"
#include "record/EmptyWhenMissing.h"
#include "engine/core/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Everything the player earns that must survive a restart, saved whole as one JSON
/// text (see PlayerDataSaver). Members are in their stored order. A default-constructed
/// record holds the zero value of every member, nullable ones null; the loader turns
/// it into a new player's record. Nullable members stay distinct from empty ones,
/// because the load repairs only what is null. A new member is declared here and listed
/// once in Members(), with what the load fills it with when an older record lacks it.
struct PlayerData {
  /// The live record, shared by every subsystem; installed by the loader at boot
  /// (null before), reset by each new Runtime.
  static std::unique_ptr<PlayerData> Instance;

  /// The live record for a subsystem that reads or changes it, or null before the load.
  /// The one rule before the load: reads give a new player's values, changes are dropped,
  /// and the first such use in a run logs an error naming `who`; nothing throws.
  static PlayerData* Loaded(std::string_view who);

  /// Id of the hat worn.
  std::int32_t CurrentHat = 0;
  /// Date-time text (DateTime::ToIsoString) of the last daily quest renewal.
  std::optional<std::string> LastLogin;
  /// Boat tutorial done; chooses the first scene.
  bool TutorialFinished = false;
  bool WasabiBoardUnlocked = false;
  /// Quality step, 0 (best) to 4 (lowest).
  std::int32_t GraphicsPreset = 0;
  /// Deepest depth reached in any dive, metres.
  float MaxDepth = 0.0f;
  std::int32_t DailyQuestsRefreshed = 0;
  /// Bar results multiplied by a rewarded video.
  std::int32_t SushiBarAdViewed = 0;
  std::int32_t ChestsOpenedCount = 0;
  /// Wallet balances, keyed by currency name + "Amount".
  std::optional<std::map<std::string, std::int32_t>> Money;
  std::optional<std::vector<std::int32_t>> AvailableSubmarines;
  /// Chests waiting to be opened.
  std::optional<std::vector<Chest>> Chests;
  /// Hat chests waiting to be opened.
  std::optional<std::vector<Chest>> HatChests;
  /// Unlocked flag indexed by hat id; hat 0 is unlocked from the start.
  std::optional<std::vector<bool>> HatsUnlocked;
  /// Stock per ingredient, keyed by Ingredient::SaveKey().
  std::optional<std::map<std::string, IngredientStorageData>> FishData;
  /// Progress per dish, keyed by Dish::SaveKey().
  std::optional<std::map<std::string, DishStorageData>> DishData;
  /// The last bar evenings, oldest first.
  std::optional<std::vector<SushiResult>> SushiResults;
  /// Status of every quest: quest list name -> statuses indexed by quest id.
  std::optional<std::map<std::string, std::vector<QuestStatus>>> Quests;
  /// Per quest list: quest id -> progress of its active quests.
  std::optional<std::map<std::string, std::optional<std::map<std::int32_t, std::int32_t>>>> QuestSaveData;
  DailyRewardData DailyReward;
  std::optional<game::AchievementsData> AchievementsData;

  /// The stored members (see engine::JsonRecord). The third argument, where there is
  /// one, is what the load puts in the member when it is null: EmptyWhenMissing, or a
  /// function of the UTC time of the load giving the value.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    const EmptyWhenMissing empty;
    member("current_hat", self.CurrentHat);
    member("last_login", self.LastLogin, [](const engine::DateTime& utcNow) { return utcNow.AddDays(-365).ToIsoString(); });
    member("tutorial_finished", self.TutorialFinished);
    member("wasabi_board_unlocked", self.WasabiBoardUnlocked);
    member("graphics_preset", self.GraphicsPreset);
    member("max_reached_depth", self.MaxDepth);
    member("daily_quests_refreshed", self.DailyQuestsRefreshed);
    member("sushi_bar_ad_viewed", self.SushiBarAdViewed);
    member("chests_opened_count", self.ChestsOpenedCount);
    member("money", self.Money, empty);
    member("available_submarines", self.AvailableSubmarines, empty);
    member("chests", self.Chests, empty);
    member("hats_chests", self.HatChests, empty);
    member("hats_unlocked", self.HatsUnlocked, [](const engine::DateTime&) { return std::vector<bool>{true}; });
    member("fish_data", self.FishData, empty);
    member("dish_data", self.DishData, empty);
    member("sushi_results", self.SushiResults, empty);
    member("quests", self.Quests, empty);
    member("active_quests_data", self.QuestSaveData, empty);
    member("daily_reward", self.DailyReward);
    member("achievements_data", self.AchievementsData, empty);
  }
};

}  // namespace game
