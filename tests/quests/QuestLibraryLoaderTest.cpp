/*
 * Feeds small JSON texts to game::LoadQuestLibrary and checks either the exact error message or
 * the lists, pools and patterns that come out. Library keeps the JSON as fragments that are valid
 * by default, so a case swaps the fragment it is about and Json() joins them into one text. World
 * holds the ingredients, dishes, prices and hats that the quests refer to, and its Load() parses
 * the text and runs the loader. The loaded quests point into the World's objects, so a World has
 * to outlive the library it returned.
 */
#include "quests/QuestLibraryLoader.h"

#include "bar/FoodCatalogueLoader.h"
#include "engine/data/DataTestSupport.h"
#include "quests/BringFoodQuest.h"
#include "quests/BringIngredientQuest.h"
#include "quests/CratesQuest.h"
#include "quests/UpgradeQuest.h"
#include "quests/WasabiBoardQuest.h"

#include <gtest/gtest.h>

namespace {

// Image names come first, translation keys second. The tables are built on first use and then
// shared by the tests, so they are handed out as const. Adding a key here can break a test that
// counts on its absence: "desc_axe" is left out on purpose for the missing-translation case.
const datatest::Tables& Tables() {
  static const datatest::Tables tables({"img", "chest", "wasabi", "board"},
                                       {"bring_food_quest", "bring_ingredient_quest", "crates_quest", "dives_quest",
                                        "submarine_quest", "find_board_in_chest", "rub_wasabi_on_board",
                                        "wasabi_quest_completed", "roe", "roll", "roll_info", "desc_knife"});
  return tables;
}

// What the quests refer to: ingredient 7, dish 3, a knife that can be bought up to
// level 2, and one chest hat.
struct World {
  // Members are initialised in declaration order, and this struct depends on it: the documents
  // come before the loads that read their roots, the indexes before the loads that take them, and
  // the ingredients before the dishes, whose load is given the ingredient index.
  std::unique_ptr<engine::DataDocument> ingredientDoc =
      datatest::Doc("data/ingredients.json", R"({"ingredients": [{"id": 7, "name": "Roe", "image": "img"}]})");
  std::unique_ptr<engine::DataDocument> dishDoc =
      datatest::Doc("data/dishes.json", R"({"dishes": [{"id": 3, "name": "Roll", "cost": 5, "icon": "img", "recipe": []}]})");
  // The two indexes turn the ids in the quest JSON into objects. The word given to each turns up
  // in messages such as "no ingredient with id 8" and "no dish with id 9".
  engine::IdIndex<game::Ingredient> ingredientIds{"ingredient"};
  engine::IdIndex<game::Dish> dishIds{"dish"};
  std::vector<std::unique_ptr<game::Ingredient>> ingredients =
      game::LoadIngredients(ingredientDoc->Root(), Tables().Get(), ingredientIds);
  std::vector<std::unique_ptr<game::Dish>> dishes = game::LoadDishes(dishDoc->Root(), Tables().Get(), ingredientIds, dishIds);
  game::EquipmentCatalogue equipment = [] {
    game::EquipmentCatalogue catalogue;
    // Two prices stand before the -1, so level 2 is the last one that can be bought: a knife quest
    // with target 2 loads, one with target 3 is refused.
    catalogue._specificCost.push_back({game::EquipmentType::Knife, game::StatIncrementType::Linear, 100, 0, {120, 150, -1}});
    return catalogue;
  }();
  game::SkinsData hats = [] {
    game::SkinsData data;
    // Entry 0 keeps its default unlock type; entry 1 is set to Money and is the one chest hat.
    data._hats.resize(2);
    data._hats[1]._unlockType = game::HatUnlockType::Money;
    data.SetUp();
    return data;
  }();

  // The parsed document lives only for this call, so the library is used after its JSON is gone.
  // CheckAllRead() has to follow the loader, since the fields are read there. A test that wants a
  // missing translation passes its own tables.
  game::QuestLibrary Load(const std::string& json, const datatest::Tables& tables = Tables()) {
    const auto doc = datatest::Doc("data/quests.json", json);
    auto library = game::LoadQuestLibrary(doc->Root(), tables.Get(), {ingredientIds, dishIds, equipment, hats});
    doc->CheckAllRead();
    return library;
  }
};

// As it stands this is a valid library: one main quest, four daily quests in three pools, two
// patterns and three chests. The list names and the references to them are separate fields, so a
// case can break a reference without renaming the list.
struct Library {
  std::string main = R"({"kind": "BringIngredientQuest", "key": "m0", "targetProgress": 3, "ingredientToBring": 7})";
  std::string defaults = R"({"kind": "BringFoodQuest", "key": "d0", "targetProgress": 2, "dishToBring": 3},
                            {"kind": "DivesQuest", "key": "d1", "targetProgress": 2, "image": "img"})";
  std::string rare = R"({"kind": "CratesQuest", "key": "r0", "targetProgress": 4, "image": "img"})";
  std::string epic = R"({"kind": "SubmarineQuest", "key": "e0", "targetProgress": 2, "image": "img"})";
  // Each inner array is one scripted day, given by quest keys. The keys may come from different
  // pools: the first day takes d0 from the default pool and r0 from the rare one.
  std::string patterns = R"([["d0", "r0"], ["d1"]])";
  // Three is the smallest number of templates the loader accepts, and a pattern may not hold more
  // quests than there are templates.
  std::string chests = R"({"type": "Default", "money": [10, 20]}, {"type": "Rare", "gems": [1, 3]},
                          {"type": "Epic", "hatsAmount": [1, 2]})";
  std::string mainName = "Main";
  std::string dailyName = "Daily";
  std::string mainRef = "Main";
  std::string dailyRef = "Daily";

  // The main list is written first and the daily list second, which is why the expected paths
  // start with /lists/0 and /lists/1. Most fragments go between brackets that are written here, so
  // an empty string gives an empty array and objects joined by commas give several entries. The
  // patterns fragment brings its own outer brackets.
  std::string Json() const {
    return R"({"lists": [{"kind": "SequenceQuestList", "name": ")" + mainName + R"(", "quests": [)" + main + R"(]},
                         {"kind": "DailyQuestList", "name": ")" + dailyName + R"(", "patterns": )" + patterns +
           R"(, "defaultQuests": [)" + defaults + R"(], "rareQuests": [)" + rare + R"(], "epicQuests": [)" + epic +
           R"(], "chests": [)" + chests + R"(]}], "mainQuest": ")" + mainRef + R"(", "dailyQuests": ")" + dailyRef + R"("})";
  }
};

// Replaces the whole content of the main list and leaves the daily list valid, so the fault under
// test is the one that gets reported.
Library WithMain(const std::string& quest) {
  Library library;
  library.main = quest;
  return library;
}

// Messages are compared in full: the document name, the JSON path of the faulty value and the
// wording. A change of wording in the loader or a new quest kind has to be carried over to this
// table.
TEST(QuestLibraryLoaderTest, BrokenLibrariesNameTheirFault) {
  struct Case {
    const char* name;
    Library library;
    const char* message;
  };
  // These cases change the main list alone. In the duplicate-key case the main quest takes "d1"
  // first, so the fault is reported at the later holder, the second default quest of the daily
  // list, and the message names the earlier place.
  std::vector<Case> cases = {
      {"unknown kind", WithMain(R"({"kind": "FishQuest", "key": "m0", "targetProgress": 1})"),
       R"(data/quests.json: /lists/0/quests/0/kind: unknown quest kind "FishQuest" (expected one of BringFoodQuest, BringIngredientQuest, CratesQuest, DivesQuest, SubmarineQuest, UpgradeQuest, WasabiBoardQuest))"},
      {"dangling dish", WithMain(R"({"kind": "BringFoodQuest", "key": "m0", "targetProgress": 1, "dishToBring": 9})"),
       "data/quests.json: /lists/0/quests/0/dishToBring: no dish with id 9"},
      {"dangling ingredient", WithMain(R"({"kind": "BringIngredientQuest", "key": "m0", "targetProgress": 1, "ingredientToBring": 8})"),
       "data/quests.json: /lists/0/quests/0/ingredientToBring: no ingredient with id 8"},
      {"crates without a picture", WithMain(R"({"kind": "CratesQuest", "key": "m0", "targetProgress": 1})"),
       "data/quests.json: /lists/0/quests/0/image: missing required field"},
      {"unreachable upgrade",
       WithMain(R"({"kind": "UpgradeQuest", "key": "m0", "targetProgress": 3, "equipmentToUpgrade": "Knife"})"),
       "data/quests.json: /lists/0/quests/0/targetProgress: level 3 cannot be bought (the price table stops at 2)"},
      {"wasabi target past its last stage",
       WithMain(R"({"kind": "WasabiBoardQuest", "key": "m0", "targetProgress": 3, "chestSprite": "chest", "wasabiSprite": "wasabi", "boardImage": "board"})"),
       "data/quests.json: /lists/0/quests/0/targetProgress: 3 is out of range 1..2"},
      {"nothing to do", WithMain(R"({"kind": "DivesQuest", "key": "m0", "targetProgress": 0, "image": "img"})"),
       "data/quests.json: /lists/0/quests/0/targetProgress: 0 is out of range 1..1000000"},
      {"active by default",
       WithMain(R"({"kind": "DivesQuest", "key": "m0", "targetProgress": 1, "image": "img", "defaultStats": "Active"})"),
       R"(data/quests.json: /lists/0/quests/0/defaultStats: unknown name "Active" (expected one of Locked, Available))"},
      {"description without translation",
       WithMain(R"({"kind": "UpgradeQuest", "key": "m0", "targetProgress": 1, "equipmentToUpgrade": "Knife", "description": "desc_axe"})"),
       R"(data/quests.json: /lists/0/quests/0/description: no translation "desc_axe")"},
      {"duplicate key", WithMain(R"({"kind": "DivesQuest", "key": "d1", "targetProgress": 1, "image": "img"})"),
       R"(data/quests.json: /lists/1/defaultQuests/1/key: duplicate quest key "d1" (already used at /lists/0/quests/0))"},
      {"no main quests", WithMain(""), "data/quests.json: /lists/0/quests: at least one quest is needed"},
  };
  Library patternOutsidePools;
  // "m0" is a real quest, but it belongs to the main list. A pattern may name quests from the
  // pools of its own list only, and the path ends in the position of the bad key, 1.
  patternOutsidePools.patterns = R"([["d0", "m0"]])";
  Library patternRepeat;
  // The repeat is the third key, so the path ends in 2. The first "d0" is accepted.
  patternRepeat.patterns = R"([["d0", "r0", "d0"]])";
  Library patternTooBig;
  // The four keys are valid and distinct; what fails is their number against three templates, so
  // the path names the pattern and not an entry in it.
  patternTooBig.patterns = R"([["d0", "d1", "r0", "e0"]])";
  Library twoChests;
  // The default patterns have two quests and one, so two chests would cover them. The message
  // therefore comes from the separate rule for the three random slots.
  twoChests.chests = R"({"type": "Default", "money": [10, 20]}, {"type": "Rare", "gems": [1, 3]})";
  Library emptyRare;
  // The first pattern still names "r0", which is now gone from its pool. The expected message
  // shows that the empty pool is reported before the patterns are looked up.
  emptyRare.rare = "";
  Library mainIsDaily;
  // "Daily" does name a list, so the lookup works and the kind of the list is what gets refused.
  mainIsDaily.mainRef = "Daily";
  Library misnamedDaily;
  misnamedDaily.dailyRef = "Dayly";
  Library sameNames;
  // The daily reference still says "Daily", which no list is called now, but the repeated name is
  // reported first.
  sameNames.dailyName = "Main";
  // The array copies the libraries prepared above, so changes to them have to be made before this
  // point.
  const Case listCases[] = {
      {"pattern naming a main quest", patternOutsidePools,
       R"(data/quests.json: /lists/1/patterns/0/1: no quest "m0" in the pools of this list)"},
      {"pattern repeating a quest", patternRepeat, R"(data/quests.json: /lists/1/patterns/0/2: quest "d0" is already in this pattern)"},
      {"pattern without chests for all", patternTooBig, "data/quests.json: /lists/1/patterns/0: 4 quests but only 3 chest templates"},
      {"two chests for three random slots", twoChests,
       "data/quests.json: /lists/1/chests: at least three chest templates are needed (one per random daily slot)"},
      {"empty pool", emptyRare, "data/quests.json: /lists/1/rareQuests: at least one quest is needed"},
      {"main line of the wrong kind", mainIsDaily, "data/quests.json: /mainQuest: the main quest line is a SequenceQuestList"},
      {"unknown list", misnamedDaily, R"(data/quests.json: /dailyQuests: no quest list named "Dayly")"},
      {"two lists of one name", sameNames, R"(data/quests.json: /lists/1/name: a second list named "Main")"},
  };
  cases.insert(cases.end(), std::begin(listCases), std::end(listCases));
  for (const Case& c : cases) {
    // Each case gets a new World, so nothing a failed load left in the indexes can affect the next
    // one.
    World world;
    EXPECT_EQ(datatest::ErrorOf([&] { world.Load(c.library.Json()); }), c.message) << c.name;
  }
}

// The default library does not mention "crates_quest" anywhere. The text belongs to the kind
// itself, so its absence is reported at the quest's kind field.
TEST(QuestLibraryLoaderTest, AKindNeedsItsFixedTexts) {
  // World is still built from the full tables; the quest load alone gets these. The wasabi texts
  // are left out as well, but the default library has no quest of that kind.
  const datatest::Tables withoutCrates({"img"}, {"bring_food_quest", "bring_ingredient_quest", "dives_quest",
                                                  "submarine_quest", "roe", "roll", "roll_info"});
  World world;
  EXPECT_EQ(datatest::ErrorOf([&] { world.Load(Library().Json(), withoutCrates); }),
            R"(data/quests.json: /lists/1/rareQuests/0/kind: no translation "crates_quest")");
}

TEST(QuestLibraryLoaderTest, BuildsListsPoolsAndPatterns) {
  Library authored;
  // The first quest sets the optional fields, so the second can show their defaults. Targets of 2
  // for the knife and the wasabi board are the highest the loader accepts for them.
  authored.main = R"({"kind": "BringIngredientQuest", "key": "m0", "name": "First Catch", "targetProgress": 3,
                  "ingredientToBring": 7, "startNextOnFinish": true, "defaultStats": "Available"},
                 {"kind": "UpgradeQuest", "key": "m1", "targetProgress": 2, "equipmentToUpgrade": "Knife", "description": "desc_knife"},
                 {"kind": "WasabiBoardQuest", "key": "m2", "targetProgress": 2, "chestSprite": "chest", "wasabiSprite": "wasabi",
                  "boardImage": "board"})";
  // Declared before the library so that it is destroyed after it: the quests hold pointers to this
  // World's ingredients and dishes.
  World world;
  const game::QuestLibrary library = world.Load(authored.Json());

  const auto lists = library.Lists();
  ASSERT_EQ(lists.size(), 2u);
  // Pointers are compared: the main and daily references lead to the list objects the library
  // holds, not to copies.
  EXPECT_EQ(lists[0], library.MainQuest());
  EXPECT_EQ(lists[1], library.DailyQuest());
  EXPECT_EQ(lists[0]->Name(), "Main");

  const auto main = library.MainQuest()->Quests();
  ASSERT_EQ(main.size(), 3u);
  // The cast proves that the kind text picked the right class. The ASSERT stops the test before a
  // null pointer would be used.
  const auto* first = dynamic_cast<const game::BringIngredientQuest*>(main[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->IngredientToBring(), world.ingredients[0].get());
  EXPECT_EQ(first->_name, "First Catch");
  EXPECT_EQ(first->TargetProgress(), 3);
  EXPECT_TRUE(first->StartNextOnFinish());
  EXPECT_EQ(first->DefaultStats(), game::QuestStatus::Available);
  const auto* knife = dynamic_cast<const game::UpgradeQuest*>(main[1]);
  ASSERT_NE(knife, nullptr);
  EXPECT_EQ(knife->_equipmentToUpgrade, game::EquipmentType::Knife);
  // The quest keeps the translation key; the loader checks that a translation exists but does not
  // store the translated text.
  EXPECT_EQ(knife->_description, "desc_knife");
  // Neither field is in the JSON of this quest, so these are the defaults: locked, and not
  // starting the next quest.
  EXPECT_EQ(knife->DefaultStats(), game::QuestStatus::Locked);
  EXPECT_FALSE(knife->StartNextOnFinish());
  const auto* board = dynamic_cast<const game::WasabiBoardQuest*>(main[2]);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->BoardImage(), "board");
  EXPECT_EQ(board->KindName(), "WasabiBoardQuest");

  const game::DailyQuestList& daily = *library.DailyQuest();
  // Quests() puts the pools one after another as default, rare, epic. With two default quests the
  // order is d0, d1, r0, e0, so r0 has index 2 and e0 index 3.
  const auto pooled = daily.Quests();
  ASSERT_EQ(pooled.size(), 4u);
  EXPECT_EQ(pooled[0], daily._defaultQuests[0].get());
  EXPECT_EQ(pooled[2], daily._rareQuests[0].get());
  EXPECT_EQ(pooled[3], daily._epicQuests[0].get());
  EXPECT_EQ(dynamic_cast<const game::BringFoodQuest*>(pooled[0])->DishToBring(), world.dishes[0].get());
  EXPECT_EQ(dynamic_cast<const game::CratesQuest*>(pooled[2])->_image, "img");
  ASSERT_EQ(daily._patterns.size(), 2u);
  // The keys "d0" and "r0" have become pointers to the pooled quests themselves, so the progress
  // of a pattern's quest is the progress of the pooled one.
  EXPECT_EQ(daily._patterns[0].Quests, (std::vector<game::Quest*>{pooled[0], pooled[2]}));
  EXPECT_EQ(daily._patterns[1].Quests, (std::vector<game::Quest*>{pooled[1]}));
  ASSERT_EQ(daily._chests.size(), 3u);
  // Chests keep the order of the JSON, where the Epic one is third.
  EXPECT_EQ(daily._chests[2]._type, game::ChestType::Epic);
}

TEST(QuestTest, SetUpBindsListAndIndex) {
  World world;
  game::QuestLibrary library = world.Load(Library().Json());
  game::DailyQuestList& daily = *library.DailyQuest();
  // Index 2 is the rare quest, after the two default ones.
  game::Quest& rare = *daily.Quests()[2];
  // A quest fresh from the loader belongs to no list. SetUp() gives it the back pointer and its
  // id, which is the index passed in, so code that needs either has to run after it.
  EXPECT_EQ(rare.QuestList(), nullptr);
  rare.SetUp(daily, 2);
  EXPECT_EQ(rare.QuestList(), &daily);
  EXPECT_EQ(rare.Id(), 2);
  EXPECT_EQ(rare.Progress(), 0);
}

}  // namespace
