/*
 * Converts the player record and the records inside it to and from their stored JSON, with one
 * WriteJson and one ReadJson overload per type. The player overloads hand whole sub-records to the
 * writer and reader, and the other overloads cover what sits below. Both halves of a pair must use
 * the same key strings, since those alone tie a stored value to its field. Plain structs are
 * filled in place, while DailyRewardData and SushiResult are read into locals and rebuilt in one
 * step.
 */
#include "record/PlayerDataJson.h"

namespace game {

using engine::JsonValue;
using engine::JsonWriter;
using engine::Read;

// Some keys differ from the field they carry: max_reached_depth holds MaxDepth, hats_chests holds
// HatChests and active_quests_data holds QuestSaveData. A field can be renamed freely, but under a
// changed key the value in an existing save would no longer be found.
void WriteJson(JsonWriter& writer, const PlayerData& data) {
  writer.Member("current_hat", data.CurrentHat);
  writer.Member("last_login", data.LastLogin);
  writer.Member("tutorial_finished", data.TutorialFinished);
  writer.Member("wasabi_board_unlocked", data.WasabiBoardUnlocked);
  writer.Member("graphics_preset", data.GraphicsPreset);
  writer.Member("max_reached_depth", data.MaxDepth);
  writer.Member("daily_quests_refreshed", data.DailyQuestsRefreshed);
  writer.Member("sushi_bar_ad_viewed", data.SushiBarAdViewed);
  writer.Member("chests_opened_count", data.ChestsOpenedCount);
  writer.Member("money", data.Money);
  writer.Member("available_submarines", data.AvailableSubmarines);
  writer.Member("chests", data.Chests);
  writer.Member("hats_chests", data.HatChests);
  writer.Member("hats_unlocked", data.HatsUnlocked);
  writer.Member("fish_data", data.FishData);
  writer.Member("dish_data", data.DishData);
  writer.Member("sushi_results", data.SushiResults);
  writer.Member("quests", data.Quests);
  writer.Member("active_quests_data", data.QuestSaveData);
  writer.Member("daily_reward", data.DailyReward);
  writer.Member("achievements_data", data.AchievementsData);
}

// Values are looked up by key, so the order of these lines need not match the text. A field added
// to WriteJson but not here is lost after a load, because the next save writes what the loaded
// record holds.
void ReadJson(const JsonValue& object, PlayerData& data) {
  Read(object, "current_hat", data.CurrentHat);
  Read(object, "last_login", data.LastLogin);
  Read(object, "tutorial_finished", data.TutorialFinished);
  Read(object, "wasabi_board_unlocked", data.WasabiBoardUnlocked);
  Read(object, "graphics_preset", data.GraphicsPreset);
  Read(object, "max_reached_depth", data.MaxDepth);
  Read(object, "daily_quests_refreshed", data.DailyQuestsRefreshed);
  Read(object, "sushi_bar_ad_viewed", data.SushiBarAdViewed);
  Read(object, "chests_opened_count", data.ChestsOpenedCount);
  Read(object, "money", data.Money);
  Read(object, "available_submarines", data.AvailableSubmarines);
  Read(object, "chests", data.Chests);
  Read(object, "hats_chests", data.HatChests);
  Read(object, "hats_unlocked", data.HatsUnlocked);
  Read(object, "fish_data", data.FishData);
  Read(object, "dish_data", data.DishData);
  Read(object, "sushi_results", data.SushiResults);
  Read(object, "quests", data.Quests);
  Read(object, "active_quests_data", data.QuestSaveData);
  Read(object, "daily_reward", data.DailyReward);
  Read(object, "achievements_data", data.AchievementsData);
}

// Keys are plain strings, so a typo on one side of the pair still compiles; the value would be
// saved under one name and sought under another.
void WriteJson(JsonWriter& writer, const AchievementsData& data) {
  writer.Member("bought_gold_for_crystals", data.BoughtGoldForCrystals);
  writer.Member("fugu_damaged", data.FuguDamaged);
  writer.Member("clients_missed", data.ClientsMissed);
  writer.Member("total_dish_served", data.TotalDishServed);
  writer.Member("killed_with_knife", data.KilledWithKnife);
  writer.Member("come_backs", data.ComeBacks);
  writer.Member("dives_with_r_language", data.DivesWithRLanguage);
  writer.Member("bar_skips", data.BarSkips);
  writer.Member("sharks_killed", data.SharksKilled);
}

void ReadJson(const JsonValue& object, AchievementsData& data) {
  Read(object, "bought_gold_for_crystals", data.BoughtGoldForCrystals);
  Read(object, "fugu_damaged", data.FuguDamaged);
  Read(object, "clients_missed", data.ClientsMissed);
  Read(object, "total_dish_served", data.TotalDishServed);
  Read(object, "killed_with_knife", data.KilledWithKnife);
  Read(object, "come_backs", data.ComeBacks);
  Read(object, "dives_with_r_language", data.DivesWithRLanguage);
  Read(object, "bar_skips", data.BarSkips);
  Read(object, "sharks_killed", data.SharksKilled);
}

void WriteJson(JsonWriter& writer, const DailyRewardData& data) {
  writer.Member("last_claimed_index", data.LastClaimedIndex);
  // The claim time goes out as text, and the reader passes that text to FromStored, so those two
  // must agree on its format.
  writer.Member("claimed_time", data.ClaimedTimeText());
}

void ReadJson(const JsonValue& object, DailyRewardData& data) {
  std::int32_t lastClaimedIndex = 0;
  // Stays empty unless Read stores a text, so FromStored can tell a missing claim time from a
  // stored one.
  std::optional<std::string> claimedTime;
  Read(object, "last_claimed_index", lastClaimedIndex);
  Read(object, "claimed_time", claimedTime);
  data = DailyRewardData::FromStored(lastClaimedIndex, std::move(claimedTime));
}

void WriteJson(JsonWriter& writer, const Chest& chest) {
  writer.Member("chest_type", chest.Type);
  writer.Member("gold", chest.Gold);
  writer.Member("gems", chest.Gems);
  writer.Member("ingredients", chest.Ingredients);
  writer.Member("hats", chest.Hats);
}

void ReadJson(const JsonValue& object, Chest& chest) {
  Read(object, "chest_type", chest.Type);
  Read(object, "gold", chest.Gold);
  Read(object, "gems", chest.Gems);
  Read(object, "ingredients", chest.Ingredients);
  Read(object, "hats", chest.Hats);
}

void WriteJson(JsonWriter& writer, const SushiResult& result) {
  writer.Member("date", result.Date());
  writer.Member("lost_count", result.LostCount());
  writer.Member("revenue", result.Revenue());
  writer.Member("servedItems", result.ServedItems());
}

void ReadJson(const JsonValue& object, SushiResult& result) {
  engine::DateTime date;
  std::int32_t lostCount = 0;
  std::int32_t revenue = 0;
  std::vector<std::int32_t> served;
  Read(object, "date", date);
  Read(object, "lost_count", lostCount);
  Read(object, "revenue", revenue);
  Read(object, "servedItems", served);
  // The constructor takes the served list before the two numbers, unlike the key order above.
  // lostCount and revenue are both 32-bit integers, so swapping them would still compile and
  // exchange lost customers with gold.
  result = SushiResult(date, std::move(served), lostCount, revenue);
}

// The Ingredient pointer that a stock record also carries is not stored, as a pointer means
// nothing in the next run. After a load it has to be set separately, and StockedIngredient skips
// records without it.
void WriteJson(JsonWriter& writer, const IngredientStorageData& data) {
  writer.Member("amount", data.Amount);
  writer.Member("total_amount", data.TotalCaught);
  writer.Member("max_stars", data.MaxStarsAmount);
}

void ReadJson(const JsonValue& object, IngredientStorageData& data) {
  Read(object, "amount", data.Amount);
  // CaughtIngredients in the chest roll depends on this value: above 0 it makes the ingredient
  // eligible as random loot, even when amount is 0.
  Read(object, "total_amount", data.TotalCaught);
  Read(object, "max_stars", data.MaxStarsAmount);
}

void WriteJson(JsonWriter& writer, const DishStorageData& data) {
  writer.Member("level", data.Level);
  writer.Member("cooked_amount", data.CookedAmount);
  writer.Member("unlocked", data.Unlocked);
  writer.Member("discovered", data.Discovered);
  writer.Member("is_new", data.IsNew);
}

void ReadJson(const JsonValue& object, DishStorageData& data) {
  // Stored fields as they are; the load floors the level when it rewrites the record.
  Read(object, "level", data.Level);
  Read(object, "cooked_amount", data.CookedAmount);
  Read(object, "unlocked", data.Unlocked);
  Read(object, "discovered", data.Discovered);
  Read(object, "is_new", data.IsNew);
}

}  // namespace game
