/*
 * Loads the data the game ships with and checks that it parses, that broken references are
 * reported in the right place, and that the content keeps its balance and role rules. The content
 * tests mostly share one set of catalogues from Shipped(), loaded on first use and kept for the
 * whole run, and compare fish, ingredients and recipes by address within it. The fault test stays
 * apart from that set: it loads afresh from texts of which one has been edited.
 */
#include "scenes/Catalogues.h"

#include "dive/Fish.h"
#include "engine/data/DataTestSupport.h"
#include "quests/BringFoodQuest.h"
#include "quests/BringIngredientQuest.h"
#include "quests/UpgradeQuest.h"
#include "quests/WasabiBoardQuest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Cuts the name after its first slash, so "data/fish.json" becomes "fish.json" inside the data
// directory. A name without a slash is used whole, because npos + 1 wraps to 0. A file that cannot
// be opened gives an empty string.
std::string ShippedText(const std::string& file) {
  std::ifstream stream(std::string(REEFBAR_DATA_DIR) + "/" + file.substr(file.find('/') + 1));
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// The static keeps pointers to fish and dishes valid between tests. If loading throws, the static
// stays unset and the next caller tries again.
const game::Catalogues& Shipped() {
  static const game::Catalogues catalogues = game::Catalogues::Load(REEFBAR_DATA_DIR);
  return catalogues;
}

std::vector<const game::Fish*> AllFish() {
  std::vector<const game::Fish*> fish;
  for (const game::Ingredient* ingredient : Shipped()._ingredientsPreset.Ingredients()) {
    // Fish are stored among the ingredients; the cast gives null for a plain ingredient, which is
    // skipped.
    if (const auto* f = dynamic_cast<const game::Fish*>(ingredient)) fish.push_back(f);
  }
  return fish;
}

// Gives null for an unknown id, so callers assert on the result before using it.
const game::Fish* FishById(int id) {
  for (const game::Fish* fish : AllFish()) {
    if (fish->Id() == id) return fish;
  }
  return nullptr;
}

bool HasPart(const game::Fish& fish, const std::string& part) {
  const auto& parts = fish._fishInfo._additionComponents;
  return std::find(parts.begin(), parts.end(), part) != parts.end();
}

// The shallowest depth at which an ingredient can be had: its own for a fish, the
// shallowest fish that drops it for a plain ingredient.
float ShallowestSource(const game::Ingredient& ingredient) {
  // This value means that no source was found. It comes back unchanged when no fish drops the
  // ingredient, and the loot test checks for exactly that.
  float depth = 1e9f;
  for (const game::Fish* fish : AllFish()) {
    const auto& loot = fish->_fishInfo._loot;
    // The address comparison lets a fish count as its own source whatever its loot says. With two
    // sources starting at 40 and 10, the result is 10; a fish that a shallower one also drops
    // takes that smaller depth too.
    if (fish == &ingredient || std::find(loot.begin(), loot.end(), &ingredient) != loot.end()) {
      depth = std::min(depth, fish->_depth._min);
    }
  }
  return depth;
}

TEST(ShippedDataTest, EveryFileLoads) {
  // The error is caught so that the test failure prints its text, which names the file and the
  // field.
  try {
    game::Catalogues::Load(REEFBAR_DATA_DIR);
  } catch (const engine::DataError& error) {
    FAIL() << error.what();
  }
}

TEST(ShippedDataTest, FaultsInOneFileNameTheFileThatReferencesIt) {
  // One edit to one shipped file: the first occurrence of from becomes to, and message is the full
  // error expected, often from another file than the one edited.
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
  };
  // Renaming a sprite or a translation does no harm in its own file. The fault appears where
  // fish.json asks for the old name, so that is the file the message must name.
  const Case cases[] = {
      {"data/sprites.json", R"("fish_sardine":)", R"("fish_sardines":)", R"(data/fish.json: /fish/0/image: no sprite "fish_sardine")"},
      {"data/translations.json", R"("sardine":)", R"("sardines":)", R"(data/fish.json: /fish/0/name: no translation "sardine")"},
      {"data/fish.json", R"("loot": [0])", R"("loot": [0, 999])", "data/fish.json: /fish/0/info/loot/1: no ingredient with id 999"},
      {"data/ingredients.json", R"("id": 100)", R"("id": 0)",
       "data/fish.json: /fish/0/id: duplicate ingredient id 0 (already used at data/ingredients.json /ingredients/0)"},
      {"data/dishes.json", R"("recipe")", R"("recipes")", "data/dishes.json: /dishes/0/recipe: missing required field"},
      {"data/quests.json", R"("dishToBring": 4)", R"("dishToBring": 400)",
       "data/quests.json: /lists/0/quests/1/dishToBring: no dish with id 400"},
      {"data/hats.json", R"("offset")", R"("ofset")", "data/hats.json: /hats/1/ofset: unknown field"},
      {"data/equipment.json", R"("type": "Knife")", R"("type": "Knives")",
       R"(data/equipment.json: /stats/4/type: unknown name "Knives" (expected one of AirTank, DivingSuit, Inventory, Harpoon, Knife))"},
  };
  for (const Case& c : cases) {
    std::string broken = ShippedText(c.file);
    const auto at = broken.find(c.from);
    // Stops the test when the shipped text has changed and the edit would no longer apply. It also
    // guards the replace below, which throws when the position is npos.
    ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.from;
    broken.replace(at, std::string(c.from).size(), c.to);
    // Hands the loader the edited text for one file and the shipped text for the others, so the
    // edit is the one difference from the real data.
    const auto open = [&](const std::string& file) {
      return datatest::Doc(file, file == c.file ? broken : ShippedText(file));
    };
    EXPECT_EQ(datatest::ErrorOf([&] { game::Catalogues::Load(open); }), c.message) << c.file << ": " << c.from;
  }
}

TEST(ShippedContentTest, FishCoverTheDepthsAndEveryWayOfLanding) {
  const auto fish = AllFish();
  ASSERT_GE(fish.size(), 30u);
  float deepest = 0;
  int land = 0;
  int duel = 0;
  int kill = 0;
  int knife = 0;
  int jellyfish = 0;
  for (const game::Fish* f : fish) {
    deepest = std::max(deepest, f->_depth._max);
    const float force = f->NeededForce();
    // The harpoon pulls 20: up to 20 lands at once, up to 40 starts the duel, beyond breaks free.
    if (!f->_fishInfo._canBeCaught || force > 40) {
      // A fish that cannot be caught is counted here whatever its force, even at 5. By force
      // alone, exactly 40 still counts as a duel and 41 comes here. Without the kill flag such a
      // fish could never be brought home.
      ++kill;
      EXPECT_TRUE(f->_fishInfo._canBeKilled) << f->Name() << " can be neither landed nor killed";
    } else if (force > 20) {
      ++duel;
    } else {
      ++land;
    }
    // Counted apart from the three ways of landing, so one fish can add to its landing group, to
    // the knife count and to the jellyfish count.
    knife += f->_fishInfo._knifeNeeded ? 1 : 0;
    jellyfish += HasPart(*f, "Medusa") ? 1 : 0;
    // Only the fish itself in the bag records it as caught in the collection.
    const auto& loot = f->_fishInfo._loot;
    EXPECT_NE(std::find(loot.begin(), loot.end(), f), loot.end()) << f->Name() << " never reaches the stock itself";
  }
  // One fish decides both limits: a single range reaching down to 330 fails the second check even
  // if the others end at 300.
  EXPECT_GE(deepest, 280.0f);
  EXPECT_LE(deepest, 320.0f);
  EXPECT_GT(land, 0);
  EXPECT_GT(duel, 0);
  EXPECT_GT(kill, 0);
  EXPECT_GE(knife, 3);
  EXPECT_GE(jellyfish, 2);
}

TEST(ShippedContentTest, FishWithCodeBoundRolesExist) {
  // Looked up by number, so renumbering a fish in the data fails here even when its values stay
  // the same.
  for (const int sharkId : {4, 36}) {
    const game::Fish* shark = FishById(sharkId);
    ASSERT_NE(shark, nullptr) << sharkId;
    EXPECT_TRUE(HasPart(*shark, "Shark")) << sharkId;
    EXPECT_EQ(shark->_fishInfo._behaviour, game::Fish::Behaviour::Aggresive) << sharkId;
    EXPECT_TRUE(shark->_fishInfo._canBeKilled) << sharkId;
  }
  const game::Fish* puffer = FishById(19);
  ASSERT_NE(puffer, nullptr);
  EXPECT_TRUE(HasPart(*puffer, "FishCollisions"));
  EXPECT_GT(puffer->_fishInfo._damagePercent, 0.0f);
  EXPECT_NE(FishById(34), nullptr);
}

TEST(ShippedContentTest, EveryFishIsWithinReachOfTheBestSuit) {
  const auto& stats = Shipped()._equipment._statsList;
  const auto suit = std::find_if(stats.begin(), stats.end(),
                                 [](const game::EquipmentStat& s) { return s._type == game::EquipmentType::DivingSuit; });
  ASSERT_NE(suit, stats.end());
  // The depth formula below adds a fixed step per level, which holds only for linear growth.
  ASSERT_EQ(suit->_incrementType, game::StatIncrementType::Linear);
  const auto& costs = Shipped()._equipment._specificCost;
  const auto suitCost = std::find_if(costs.begin(), costs.end(),
                                     [](const game::EquipmentCost& c) { return c.Type == game::EquipmentType::DivingSuit; });
  ASSERT_NE(suitCost, costs.end());
  // A cost of -1 ends the levels that can be bought, so its index is the highest level. Without a
  // -1, find returns the end and the size of the list is used.
  const auto maxLevel = std::find(suitCost->SpecificCost.begin(), suitCost->SpecificCost.end(), -1) - suitCost->SpecificCost.begin();
  // Level 1 has the default depth and each later level adds one increment. With a default of 30,
  // an increment of 10 and a highest level of 25, the best depth is 30 + 10 * 24 = 270.
  const float bestDepth = suit->_defaultValue + suit->_increment * static_cast<float>(maxLevel - 1);
  // The upper edge of the range is compared, since a fish can be met as soon as a diver reaches
  // its shallowest depth; it may also live deeper.
  for (const game::Fish* fish : AllFish()) EXPECT_LE(fish->_depth._min, bestDepth) << fish->Name();
}

TEST(ShippedContentTest, PlainIngredientsComeAsLootAndEveryIngredientHasADish) {
  const auto ingredients = Shipped()._ingredientsPreset.Ingredients();
  const auto dishes = Shipped()._ingredientsPreset.Dish();
  int plain = 0;
  for (const game::Ingredient* ingredient : ingredients) {
    if (dynamic_cast<const game::Fish*>(ingredient) == nullptr) {
      ++plain;
      EXPECT_LT(ShallowestSource(*ingredient), 1e9f) << ingredient->Name() << " is no fish's loot";
    }
    // Applies to fish and plain ingredients alike, and matches the ingredient object itself, not
    // its name.
    const bool used = std::any_of(dishes.begin(), dishes.end(), [&](const game::Dish* dish) {
      const auto recipe = dish->Receip();
      return std::any_of(recipe.begin(), recipe.end(), [&](const auto& line) { return line.Ingredient() == ingredient; });
    });
    EXPECT_TRUE(used) << ingredient->Name() << " is in no recipe";
  }
  // The minimum also keeps the loot check above from passing merely because there was nothing
  // plain to check.
  EXPECT_GE(plain, 10);
}

TEST(ShippedContentTest, DishesStartSimpleAndDeeperCatchPaysMore) {
  const auto dishes = Shipped()._ingredientsPreset.Dish();
  ASSERT_GE(dishes.size(), 24u);
  EXPECT_TRUE(std::any_of(dishes.begin(), dishes.end(), [](const game::Dish* d) { return d->Id() == 0; }));
  int baseMenu = 0;
  float shallowTotal = 0;
  float deepTotal = 0;
  int shallow = 0;
  int deep = 0;
  for (const game::Dish* dish : dishes) {
    EXPECT_TRUE(dish->_unlocked) << dish->Name() << " could never be opened";
    const auto recipe = dish->Receip();
    // A dish without a recipe needs no catch, so these are what a bar with empty stock can serve.
    if (dish->_isInBaseMenue && recipe.empty()) ++baseMenu;
    // Without ingredients there is no depth to compare, so such dishes stay out of the price
    // averages.
    if (recipe.empty()) continue;
    EXPECT_LE(recipe.size(), 3u) << dish->Name();
    float depth = 0;
    // A dish is as deep as its hardest ingredient. With sources at 10 and 160 the depth is 160,
    // and the dish counts as deep.
    for (const auto& line : recipe) depth = std::max(depth, ShallowestSource(*line.Ingredient()));
    // Dishes from 50 up to just under 150 fall in neither group, which keeps the two averages well
    // apart.
    if (depth < 50) {
      shallowTotal += static_cast<float>(dish->BaseCost());
      ++shallow;
    } else if (depth >= 150) {
      deepTotal += static_cast<float>(dish->BaseCost());
      ++deep;
    }
  }
  EXPECT_GE(baseMenu, 2);
  // Both counts are divisors below, so the test stops here if either group is empty.
  ASSERT_GT(shallow, 0);
  ASSERT_GT(deep, 0);
  // Averages are compared, so single dishes may break the pattern. If shallow dishes cost 40 on
  // average, deep ones must average more than 80.
  EXPECT_GT(deepTotal / static_cast<float>(deep), 2 * shallowTotal / static_cast<float>(shallow));
}

TEST(ShippedContentTest, EquipmentHasPricesForAtLeastTwentyFiveLevels) {
  const auto& catalogue = Shipped()._equipment;
  ASSERT_EQ(catalogue._statsList.size(), 5u);
  for (const game::EquipmentStat& stat : catalogue._statsList) {
    const auto cost = std::find_if(catalogue._specificCost.begin(), catalogue._specificCost.end(),
                                   [&](const game::EquipmentCost& c) { return c.Type == stat._type; });
    ASSERT_NE(cost, catalogue._specificCost.end()) << stat._name;
    int buyable = 0;
    int previous = 0;
    // Starts at the level the player begins with, because prices below it are never paid. With a
    // starting level of 1 and the end mark at index 26, the indices 1 to 25 give 25 levels to buy.
    for (std::size_t level = static_cast<std::size_t>(stat._level); level < cost->SpecificCost.size(); ++level) {
      const int price = cost->SpecificCost[level];
      // A negative price marks the end of the levels for sale.
      if (price < 0) break;
      // Equal prices in a row are allowed; only a drop fails.
      EXPECT_GE(price, previous) << stat._name << " gets cheaper at level " << level;
      previous = price;
      ++buyable;
    }
    EXPECT_GE(buyable, 25) << stat._name;
  }
  const auto knife = std::find_if(catalogue._statsList.begin(), catalogue._statsList.end(),
                                  [](const game::EquipmentStat& s) { return s._type == game::EquipmentType::Knife; });
  ASSERT_NE(knife, catalogue._statsList.end());
  // The knife starts at level 0 with the value 0, so the first purchase is what makes it count for
  // something.
  EXPECT_EQ(knife->_level, 0);
  ASSERT_FALSE(knife->_values.empty());
  EXPECT_EQ(knife->_values[0], 0.0f);
  // When the list holds level 0 alone, level 1 takes the default value instead.
  const float levelOne = knife->_values.size() > 1 ? knife->_values[1] : knife->_defaultValue;
  EXPECT_GT(levelOne, 0.0f);
}

// The shop's five exchange rates are fixed prices, not tuning.
TEST(ShippedContentTest, GemExchangeShipsTheFixedRates) {
  const std::vector<std::pair<int, int>> expected{{12, 1500}, {48, 4000}, {120, 12000}, {240, 25000}, {490, 60000}};
  std::vector<std::pair<int, int>> shipped;
  for (const game::ExchangeOffer& offer : Shipped()._equipment._exchangeRate) shipped.emplace_back(offer.gems, offer.gold);
  // The vectors are compared whole, so a reordered offer or a sixth one fails as well as a changed
  // price.
  EXPECT_EQ(shipped, expected);
}

TEST(ShippedContentTest, HatsFollowTheirUnlockRoles) {
  const game::SkinsData& hats = Shipped()._skinsData;
  ASSERT_EQ(hats.Count(), 80);
  // The same seventeen ids that the achievement routes in HatsTest expect QuestHats to grant. The
  // two lists have to change together.
  const std::set<int> achievements{73, 49, 5, 77, 57, 15, 72, 63, 55, 25, 28, 60, 66, 79, 17, 52, 21};
  for (const game::HatInfo& hat : hats) {
    if (hat.ID == 0) {
      EXPECT_EQ(hat._unlockType, game::HatUnlockType::None);
    } else if (achievements.contains(hat.ID)) {
      EXPECT_EQ(hat._unlockType, game::HatUnlockType::Quest) << hat.ID;
    } else if (hat.ID == 11) {
      EXPECT_EQ(hat._unlockType, game::HatUnlockType::Present);
    } else {
      // None is accepted too, for a hat that is in the catalogue but has no way to be unlocked.
      EXPECT_TRUE(hat._unlockType == game::HatUnlockType::Money || hat._unlockType == game::HatUnlockType::None) << hat.ID;
    }
    EXPECT_FALSE(hat._name.empty()) << hat.ID;
    EXPECT_FALSE(hat._description.empty()) << hat.ID;
    // Compares two truths, so it works both ways: hat 0 must have no sprite, and any other hat
    // must have one.
    EXPECT_EQ(hat._prefab.empty(), hat.ID == 0) << hat.ID;
  }
}

TEST(ShippedContentTest, MainLineOpensWithTheTutorialQuests) {
  const auto main = Shipped()._questLibrary.MainQuest()->Quests();
  // Stops before the fixed positions below are read from a list that is too short.
  ASSERT_GE(main.size(), 12u);
  // The position and the type together are the rule here: a quest of another type in this place
  // gives null and fails the assertions that follow.
  const auto* firstDive = dynamic_cast<const game::BringIngredientQuest*>(main[0]);
  const auto* firstEvening = dynamic_cast<const game::BringFoodQuest*>(main[1]);
  const auto* knife = dynamic_cast<const game::UpgradeQuest*>(main[2]);
  const auto* board = dynamic_cast<const game::WasabiBoardQuest*>(main[3]);
  ASSERT_NE(firstDive, nullptr);
  ASSERT_NE(firstEvening, nullptr);
  ASSERT_NE(knife, nullptr);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(knife->_equipmentToUpgrade, game::EquipmentType::Knife);
  // The knife starts at level 0, so a target of 1 asks for a single upgrade.
  EXPECT_EQ(knife->TargetProgress(), 1);
  EXPECT_EQ(board->TargetProgress(), 2);
  // The first evening serves what the first dive brought home.
  for (const auto& line : firstEvening->DishToBring()->Receip()) {
    // This holds for each line of the recipe: a second ingredient would ask a new player for
    // something the first dive did not bring.
    EXPECT_EQ(line.Ingredient(), firstDive->IngredientToBring());
  }
  // ... and the first dive's fish lives within the starting suit's depth.
  const auto* fish = dynamic_cast<const game::Fish*>(firstDive->IngredientToBring());
  ASSERT_NE(fish, nullptr);
  // Index 1 is taken to be the diving suit, so this depends on the order of the stats in the data,
  // whereas the test of the best suit searches by type.
  EXPECT_LE(fish->_depth._min, Shipped()._equipment._statsList[1]._defaultValue);
}

TEST(ShippedContentTest, DailyQuestsHaveTwoScriptedDaysAndFullPools) {
  const game::DailyQuestList& daily = *Shipped()._questLibrary.DailyQuest();
  // The number of scripted days is exact, while the pools and chests below have a minimum and may
  // grow.
  EXPECT_EQ(daily._patterns.size(), 2u);
  EXPECT_GE(daily._defaultQuests.size(), 5u);
  EXPECT_GE(daily._rareQuests.size(), 5u);
  EXPECT_GE(daily._epicQuests.size(), 5u);
  EXPECT_GE(daily._chests.size(), 3u);
}

TEST(ShippedContentTest, EveningsGrowFromAGentleFirstOne) {
  const auto& presets = Shipped()._customerSpawnerPreset._presets;
  ASSERT_GE(presets.size(), 6u);
  // The average time per guest: an evening of 60 with 6 guests gives 10.
  const auto averageWait = [](const game::CustomerSpawnerPreset::Preset& p) {
    return p.TotalTime() / static_cast<float>(p._customers.size());
  };
  // Starts at 2 so that the preset before it is at least position 1; position 0 takes no part in
  // the comparison.
  for (std::size_t i = 2; i < presets.size(); ++i) {
    EXPECT_GE(presets[i]._customers.size(), presets[i - 1]._customers.size()) << i;
    // The first evening ever plays position 1.
    EXPECT_GT(presets[i]._customers.size(), presets[1]._customers.size()) << i;
    // Measured against the first evening and not the one before, so the pace may go up and down
    // between later evenings.
    EXPECT_LE(averageWait(presets[i]), averageWait(presets[1])) << i;
  }
}

TEST(ShippedContentTest, TranslationsAreEnglishThenRussian) {
  const auto doc = datatest::Doc("data/translations.json", ShippedText("data/translations.json"));
  EXPECT_EQ(doc->Root().Required<std::vector<std::string>>("languages"), (std::vector<std::string>{"English", "Russian"}));
  std::map<std::string, std::vector<std::string>> texts;
  // Copied into a map so that the keys the code needs can be looked up by name further down.
  for (const auto& [key, value] : doc->Root().Child("texts").Members()) texts[key] = value.Value<std::vector<std::string>>();
  for (const auto& [key, value] : texts) {
    // Cyrillic letters take two bytes starting 0xD0 or 0xD1 in UTF-8.
    const bool cyrillic = std::any_of(value[1].begin(), value[1].end(),
                                      [](char c) { return c == '\xD0' || c == '\xD1'; });
    // Index 1 is Russian by the language order checked above. One Cyrillic letter is enough, so a
    // text mixed with Latin names passes, while an English text copied over fails.
    EXPECT_TRUE(cyrillic) << key << " has no Russian text: " << value[1];
  }
  // Keys the code asks for by name rather than through the catalogues.
  for (const char* key : {"bring_food_quest", "bring_ingredient_quest", "crates_quest", "dives_quest", "submarine_quest",
                          "find_board_in_chest", "rub_wasabi_on_board", "wasabi_quest_completed", "kilogram", "kg",
                          "max_depth", "upgrade_diving_suit", "loading", "notification_quest_title",
                          "notification_quest_text", "monday", "sunday", "morning", "evening"}) {
    EXPECT_TRUE(texts.contains(key)) << key;
  }
}

}  // namespace
