/*
 * Loads small fish documents written in the test and checks either the exact error or the fish
 * that result. A Catalogue first loads one plain ingredient, Fin with id 100, into the id index
 * that the fish then share, so clashes and loot links between the two kinds can be tried. Faulty
 * documents are mostly built by OneFish(), which keeps the rest of the fish valid so that the
 * spliced part alone causes the error.
 */
#include "dive/FishLoader.h"

#include "bar/FoodCatalogueLoader.h"
#include "engine/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

const datatest::Tables& Tables() {
  // Built once and shared by the tests. The first list holds the sprite names that exist here, so
  // "bite" is accepted as a bite effect and "splash" is not.
  static const datatest::Tables tables({"f_tuna", "f_shark", "bite", "i_fin"}, {"tuna", "shark", "fin"});
  return tables;
}

// The plain ingredients are loaded first, as the game does, so fish ids and loot meet them.
struct Catalogue {
  // The order of these members matters: they are initialised from top to bottom, and loading
  // `plain` needs both the document and the index above it.
  std::unique_ptr<engine::DataDocument> plainDoc =
      datatest::Doc("data/ingredients.json", R"({"ingredients": [{"id": 100, "name": "Fin", "image": "i_fin"}]})");
  engine::IdIndex<game::Ingredient> ids{"ingredient"};
  std::vector<std::unique_ptr<game::Ingredient>> plain = game::LoadIngredients(plainDoc->Root(), Tables().Get(), ids);

  std::vector<std::unique_ptr<game::Fish>> Load(const std::string& json) {
    const auto doc = datatest::Doc("data/fish.json", json);
    auto fish = game::LoadFish(doc->Root(), Tables().Get(), ids);
    // Runs after loading, when it can tell which fields nobody read; a document with a field the
    // loader does not know fails here.
    doc->CheckAllRead();
    return fish;
  }
};

// One fish at /fish/0 with `info` and `extra` members spliced in.
std::string OneFish(const std::string& info, const std::string& extra = "") {
  // `extra` goes in front of "info", so when it is not empty it must end with a comma, as in
  // "movement": {...}, while `info` is the bare inside of the braces. The fish has id 1, so loot
  // [1] is a valid link to itself.
  return R"({"fish": [{"id": 1, "name": "Tuna", "image": "f_tuna", "depth": [10, 50], "view": {"prefab": "f_tuna"}, )" +
         extra + R"("info": {)" + info + "}}]}";
}

TEST(FishLoaderTest, BrokenFishNameTheirFault) {
  struct Case {
    const char* name;
    std::string json;
    const char* message;
  };
  // Rows that change the depth, the view or the id spell out the whole document, since OneFish()
  // fixes those. The paths in the messages count from zero, so in loot [1, 57] the unknown id is
  // reported at loot/1.
  const Case cases[] = {
      {"behaviour spelt the usual way", OneFish(R"("behaviour": "Aggressive", "loot": [1])"),
       R"(data/fish.json: /fish/0/info/behaviour: unknown name "Aggressive" (expected one of Friendly, Neutral, Aggresive))"},
      {"unknown part", OneFish(R"("additionComponents": ["Sharks"], "loot": [1])"),
       R"(data/fish.json: /fish/0/info/additionComponents/0: unknown fish part "Sharks" (expected one of FishCollisions, FishHealth, FishMovement, Shark, Medusa))"},
      {"part twice", OneFish(R"("additionComponents": ["Shark", "Shark"], "loot": [1])"),
       R"(data/fish.json: /fish/0/info/additionComponents/1: fish part "Shark" is listed twice)"},
      {"dangling loot", OneFish(R"("loot": [1, 57])"), "data/fish.json: /fish/0/info/loot/1: no ingredient with id 57"},
      {"no loot", OneFish(R"("loot": [])"), "data/fish.json: /fish/0/info/loot: a fish yields at least one ingredient"},
      {"bite that takes more than the tank", OneFish(R"("damagePercent": 1.5, "loot": [1])"),
       "data/fish.json: /fish/0/info/damagePercent: 1.5 is out of range 0..1"},
      {"knife fish that cannot die", OneFish(R"("knifeNeeded": true, "canBeKilled": false, "loot": [1])"),
       "data/fish.json: /fish/0/info: a fish that needs the knife must be killable"},
      {"bad bite effect", OneFish(R"("biteEffect": "splash", "loot": [1])"),
       R"(data/fish.json: /fish/0/info/biteEffect: no sprite "splash")"},
      {"still fish", OneFish(R"("loot": [1])", R"("movement": {"defaultSpeed": 0}, )"),
       "data/fish.json: /fish/0/movement/defaultSpeed: a fish must swim: the speed is positive"},
      {"collider vector too short", OneFish(R"("loot": [1])", R"("movement": {"colliderSize": [1]}, )"),
       "data/fish.json: /fish/0/movement/colliderSize: expected 2 numbers, found 1"},
      {"upside-down depth",
       R"({"fish": [{"id": 1, "name": "Tuna", "image": "f_tuna", "depth": [50, 10], "view": {"prefab": "f_tuna"}, "info": {"loot": [1]}}]})",
       "data/fish.json: /fish/0/depth: expected 0 <= shallowest <= deepest <= 1000"},
      {"no view",
       R"({"fish": [{"id": 1, "name": "Tuna", "image": "f_tuna", "depth": [0, 10], "info": {"loot": [1]}}]})",
       "data/fish.json: /fish/0/view: missing required field"},
      {"id of a plain ingredient",
       R"({"fish": [{"id": 100, "name": "Tuna", "image": "f_tuna", "depth": [0, 10], "view": {"prefab": "f_tuna"}, "info": {"loot": [100]}}]})",
       "data/fish.json: /fish/0/id: duplicate ingredient id 100 (already used at data/ingredients.json /ingredients/0)"},
  };
  for (const Case& c : cases) {
    // A fresh catalogue for each row: nearly all rows use fish id 1, which would be a duplicate in
    // an index kept from the row before.
    Catalogue catalogue;
    EXPECT_EQ(datatest::ErrorOf([&] { catalogue.Load(c.json); }), c.message) << c.name;
  }
}

TEST(FishLoaderTest, LootMayNameAnyIngredientIncludingLaterFish) {
  Catalogue catalogue;
  // The tuna names itself, the shark that comes after it and the plain Fin. Links can therefore be
  // settled only once all fish of the document have their ids.
  const auto fish = catalogue.Load(R"({"fish": [
      {"id": 1, "name": "Tuna", "image": "f_tuna", "depth": [10, 50], "view": {"prefab": "f_tuna"},
       "info": {"loot": [1, 2, 100]}},
      {"id": 2, "name": "Shark", "image": "f_shark", "depth": [0, 300], "view": {"prefab": "f_shark", "scale": 2.5},
       "info": {"maxHealth": 300, "neededForce": 90, "behaviour": "Aggresive", "damagePercent": 0.35, "knifeNeeded": true,
                "canBeCaught": false, "biteEffect": "bite", "additionComponents": ["FishCollisions", "Shark"], "loot": [100]},
       "movement": {"colliderSize": [2, 1], "defaultSpeed": 2.4, "runningSpeed": 5, "patrollingRadius": 9, "runawayDistance": 5}}]})");
  ASSERT_EQ(fish.size(), 2u);
  const game::Fish& tuna = *fish[0];
  const game::Fish& shark = *fish[1];
  ASSERT_EQ(tuna._fishInfo._loot.size(), 3u);
  // Compares addresses, not contents: loot points at the loaded objects themselves, so the
  // catalogue and the fish list must stay alive while loot is used.
  EXPECT_EQ(tuna._fishInfo._loot[0], &tuna);
  EXPECT_EQ(tuna._fishInfo._loot[1], &shark);
  EXPECT_EQ(tuna._fishInfo._loot[2], catalogue.plain[0].get());
  // The key is built from the id and not the name, so renaming a fish leaves its key as it was.
  EXPECT_EQ(tuna.SaveKey(), "fish_1");
  EXPECT_EQ(tuna._depth._min, 10.0f);
  EXPECT_EQ(tuna._depth._max, 50.0f);

  // Unset blocks keep the designer defaults of a fish.
  EXPECT_EQ(tuna._fishInfo._maxHealth, 20);
  EXPECT_EQ(tuna.NeededForce(), 10.0f);
  EXPECT_EQ(tuna._fishInfo._behaviour, game::Fish::Behaviour::Friendly);
  EXPECT_TRUE(tuna._fishInfo._canBeCaught);
  // The tuna has no "movement" block at all, and its "view" block sets only the prefab; the values
  // here and below are what the loader leaves alone in both situations.
  EXPECT_EQ(tuna._fishMovement._colliderSize.x, 0.8f);
  EXPECT_EQ(tuna._fishMovement._colliderSize.y, 0.6f);
  EXPECT_EQ(tuna._fishView._rotationMultiplier.y, 1.0f);
  EXPECT_EQ(tuna._fishView._scale, 1.0f);

  EXPECT_EQ(shark._fishInfo._behaviour, game::Fish::Behaviour::Aggresive);
  EXPECT_FALSE(shark._fishInfo._canBeCaught);
  // The parts keep the order in which the document lists them.
  EXPECT_EQ(shark._fishInfo._additionComponents, (std::vector<std::string>{"FishCollisions", "Shark"}));
  EXPECT_EQ(shark._fishInfo._biteEffect, "bite");
  EXPECT_EQ(shark._fishMovement._patrollingRadius, 9.0f);
  // Differs from the default of 1 seen on the tuna, which proves that the value was read from the
  // document.
  EXPECT_EQ(shark._fishView._scale, 2.5f);
}

}  // namespace
