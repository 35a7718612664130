#pragma once

#include "record/DishStorageData.h"
#include "record/IngredientStorageData.h"
#include "record/SushiResult.h"
#include "record/QuestStatus.h"
#include "record/Chest.h"
#include "record/DailyRewardData.h"
#include "record/AchievementsData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Everything the player earns that must survive a restart, saved whole as one JSON
/// text (see PlayerDataSaver). Members are in their stored order. A default-constructed
/// record holds the zero value of every member, nullable ones null; the loader turns
/// it into a new player's record. Nullable members stay distinct from empty ones,
/// because the load repairs only what is null.
struct PlayerData {
  /// The live record, shared by every subsystem; installed by the loader at boot
  /// (null before), reset by each new Runtime.
  static std::unique_ptr<PlayerData> Instance;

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
};

}  // namespace game
