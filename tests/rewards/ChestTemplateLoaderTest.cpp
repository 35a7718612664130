/*
 * Feeds small JSON documents through the chest template loader and checks both the values it
 * accepts and the exact message it gives for each broken template. A shared set of text and image
 * tables backs a little world of one ingredient and four hats, which the chest JSON refers to by
 * id. That world has to load first, because the loader checks chest ids and hat counts against it.
 */
#include "rewards/ChestTemplateLoader.h"

#include "bar/FoodCatalogueLoader.h"
#include "engine/data/DataTestSupport.h"
#include "rewards/SkinsDataLoader.h"

#include <gtest/gtest.h>

namespace {

const datatest::Tables& Tables() {
  static const datatest::Tables tables({"i", "h"}, {"roe", "hat_none_how_get", "hat_chest_how_get"});
  return tables;
}

// Ingredient 7 and four hats: 0 (no hat), 1 and 2 for chests (Money), 3 an achievement.
struct Rewards {
  // Members initialise in the order they are declared, so the document and the id index must stay
  // above the ingredient list, whose initialiser uses both. The same holds for the hat document
  // and the hats read from it.
  std::unique_ptr<engine::DataDocument> ingredientDoc =
      datatest::Doc("data/ingredients.json", R"({"ingredients": [{"id": 7, "name": "Roe", "image": "i"}]})");
  engine::IdIndex<game::Ingredient> ids{"ingredient"};
  std::vector<std::unique_ptr<game::Ingredient>> ingredients = game::LoadIngredients(ingredientDoc->Root(), Tables().Get(), ids);
  std::unique_ptr<engine::DataDocument> hatDoc = datatest::Doc("data/hats.json", R"({"hats": [
      {"id": 0, "name": "No Hat", "description": "none", "unlockType": "None"},
      {"id": 1, "name": "Cap", "description": "chest", "unlockType": "Money", "prefab": "h"},
      {"id": 2, "name": "Bow", "description": "chest", "unlockType": "Money", "prefab": "h"},
      {"id": 3, "name": "Crown", "description": "chest", "unlockType": "Quest", "prefab": "h"}]})");
  game::SkinsData hats = game::LoadSkinsData(hatDoc->Root(), Tables().Get());

  game::ChestTemplate Load(const std::string& chest) {
    // Wrapping the chest in a one-element list is why the expected error paths start with
    // /chests/0.
    const auto doc = datatest::Doc("data/quests.json", R"({"chests": [)" + chest + "]}");
    auto result = game::LoadChestTemplate(doc->Root().Array("chests")[0], ids, hats);
    // This has to follow the loader: a field still unread at this point, such as "coins", is one
    // the loader does not know.
    doc->CheckAllRead();
    return result;
  }
};

TEST(ChestTemplateLoaderTest, BrokenTemplatesNameTheirFault) {
  struct Case {
    const char* chest;
    const char* message;
  };
  // Amount ranges leave out their upper bound, so hatsAmount [1, 4] asks for up to 3 random hats
  // while hats 1 and 2 are the Money hats on offer. With [1, 3] the top is 2, but naming hat 2 as
  // important takes it out of the draw and leaves hat 1 alone.
  const Case cases[] = {
      {R"({"type": "Legendary", "money": [1, 2]})",
       R"(data/quests.json: /chests/0/type: unknown name "Legendary" (expected one of Default, Rare, Epic, Hat))"},
      {R"({"type": "Rare", "money": [500, 100]})", "data/quests.json: /chests/0/money: expected 0 <= x <= y"},
      {R"({"type": "Rare", "gems": [1, 2, 3]})", "data/quests.json: /chests/0/gems: expected [x, y]: from x up to y - 1"},
      {R"({"type": "Rare", "importantFish": [7, 57]})", "data/quests.json: /chests/0/importantFish/1: no ingredient with id 57"},
      {R"({"type": "Rare", "importantHats": [0]})", "data/quests.json: /chests/0/importantHats/0: no hat with id 0 (hats are 1..3)"},
      {R"({"type": "Rare", "importantHats": [4]})", "data/quests.json: /chests/0/importantHats/0: no hat with id 4 (hats are 1..3)"},
      {R"({"type": "Epic", "hatsAmount": [1, 4]})",
       "data/quests.json: /chests/0/hatsAmount: asks for up to 3 random hats, but only 2 Money hats can be drawn"},
      {R"({"type": "Epic", "hatsAmount": [1, 3], "importantHats": [2]})",
       "data/quests.json: /chests/0/hatsAmount: asks for up to 2 random hats, but only 1 Money hats can be drawn"},
      {R"({"type": "Default"})", "data/quests.json: /chests/0: the chest would always be empty"},
      // A range counts only with both bounds non-zero.
      {R"({"type": "Default", "money": [0, 100], "choseOnlyOne": true})", "data/quests.json: /chests/0: the chest would always be empty"},
      {R"({"type": "Default", "gems": [1, 2], "coins": [1, 2]})", "data/quests.json: /chests/0/coins: unknown field"},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps a failed load from affecting the next one.
    Rewards rewards;
    EXPECT_EQ(datatest::ErrorOf([&] { rewards.Load(c.chest); }), c.message) << c.chest;
  }
}

TEST(ChestTemplateLoaderTest, ReadsEveryCategory) {
  Rewards rewards;
  const auto chest = rewards.Load(R"({"type": "Epic", "choseOnlyOne": true, "money": [300, 701], "gems": [5, 11],
                                      "fishAmount": [1, 3], "importantFish": [7, 7], "hatsAmount": [1, 2],
                                      "importantHats": [3]})");
  EXPECT_EQ(chest._type, game::ChestType::Epic);
  EXPECT_TRUE(chest._choseOnlyOne);
  EXPECT_EQ(chest._money.x, 300);
  EXPECT_EQ(chest._money.y, 701);
  EXPECT_EQ(chest._gems.y, 11);
  EXPECT_EQ(chest._fishAmount.x, 1);
  // A repeated id is kept, since it stands for two pieces of the same ingredient.
  EXPECT_EQ(chest._importantFish, (std::vector<int>{7, 7}));
  EXPECT_EQ(chest._hatsAmount.y, 2);
  // Hat 3 is a Quest hat: an important hat need not be one that can be drawn at random.
  EXPECT_EQ(chest._importantHats, (std::vector<int>{3}));
  // Equal bounds pass the x <= y rule, and categories left out of the JSON read as zero or false.
  const auto gemsOnly = rewards.Load(R"({"type": "Default", "gems": [2, 2]})");
  EXPECT_EQ(gemsOnly._money.x, 0);
  EXPECT_FALSE(gemsOnly._choseOnlyOne);
}

}  // namespace
