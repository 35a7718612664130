/*
 * Tests the bar's menu: what is listed, what a random order picks, and what the evening costs in
 * ingredients. The table starts with the base menu, here tea and rice ball at -1 for unlimited,
 * followed by the entries of the evening. Serving draws from the evening entries that can be made
 * and turns to the base menu only when none can. Serving takes the ingredients at once, while
 * EndEvent removes what the evening's entries demanded. Stock is shared through IngredientStorage,
 * so each case sets it afresh.
 */
#include "bar/DishStorage.h"

#include "bar/DishCatalogue.h"
#include "bar/FoodFixture.h"
#include "bar/IngredientStorage.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using game::DishStorage;
using game::MenueEntry;

class DishStorageTest : public test::FoodTest {
 protected:
  /// A bar scene's dish stock, started (so filled when `autoFill`).
  DishStorage& MakeStorage(bool autoFill = false, int maxDishToServe = 4) {
    // The frame at the end runs the component's start, which fills the menu; both settings must
    // therefore be assigned before it.
    auto& storage = engine::CreateGameObject("dishes").AddComponent<DishStorage>();
    storage._menuEverythingOnStart = autoFill;
    storage._maxDishToServe = maxDishToServe;
    StepFrames(1);
    return storage;
  }

  static void MarkDiscovered(const game::Dish* dish, int level = 0) {
    // Set replaces the whole record, so the cooked amount and the unlocked flag are carried over
    // from the old one.
    game::DishStorageData record = (*game::DishCatalogue::Instance())[*dish];
    game::DishCatalogue::Instance()->Set(
        *dish, game::DishStorageData(dish, level, record.CookedAmount, record.Unlocked, true, false));
  }

  // Menu as (name, remaining, initial) text, in table order.
  static std::vector<std::string> Describe(const game::MenueTable& menue) {
    std::vector<std::string> lines;
    for (const MenueEntry& e : menue) {
      lines.push_back(e.dish->Name() + " " + std::to_string(e.remaining) + "/" + std::to_string(e.initial));
    }
    return lines;
  }

  static const game::Dish* Serve(DishStorage& storage) {
    const game::Dish* dish = nullptr;
    // The returned flag and the dish must agree: on failure the pointer stays null, and callers
    // compare with nullptr.
    const bool served = storage.TryServeRandomDish(dish);
    EXPECT_EQ(served, dish != nullptr);
    return dish;
  }
};

TEST_F(DishStorageTest, DishListRunsBaseMakeableDearestFirstUnmakeableCheapestFirstThenUnknown) {
  SetStock(tuna, 3);
  SetStock(rice, 3);
  MarkDiscovered(tunaRoll);
  MarkDiscovered(sashimi);
  MarkDiscovered(salmonNigiri, 1);  // 45, no salmon
  MarkDiscovered(noriWrap);         // discovered but locked
  // Stock and records must be ready by now. Tuna and rice make sashimi (40) and tuna roll (20),
  // dearest first, with miso after them; salmon nigiri at 45 still comes later because there is no
  // salmon, and the locked nori wrap is last.
  DishStorage& storage = MakeStorage();
  // miso: an empty recipe is discovered by the load; the others keep catalogue order.
  EXPECT_EQ(storage.DishList(), (std::vector<const game::Dish*>{tea, riceBall, sashimi, tunaRoll, miso,
                                                               salmonNigiri, noriWrap}));
  EXPECT_EQ(Describe(storage.Menue()), (std::vector<std::string>{"Tea -1/-1", "Rice ball -1/-1"}));
}

TEST_F(DishStorageTest, TheEveningMenuFollowsAddAndRemoveAfterTheBaseMenu) {
  DishStorage& storage = MakeStorage();
  std::vector<std::string> updates;
  const auto subscription = storage._onMenueUpdate.Subscribe([&](const game::Dish& d) { updates.push_back(d.Name()); });
  storage.AddToMenue(*sashimi, 3);
  storage.AddToMenue(*tunaRoll, 2);
  storage.AddToMenue(*sashimi, 5);  // replaces, keeps its place
  EXPECT_EQ(Describe(storage.Menue()),
            (std::vector<std::string>{"Tea -1/-1", "Rice ball -1/-1", "Tuna sashimi 5/5", "Tuna roll 2/2"}));
  // An amount of 0 takes the dish off the menu and raises the event like a removal, which is the
  // fourth name in the list below.
  storage.AddToMenue(*sashimi, 0);
  storage.RemoveFromoMenue(*miso);  // not on it: no event
  storage.RemoveFromoMenue(*tunaRoll);
  EXPECT_EQ(Describe(storage.Menue()), (std::vector<std::string>{"Tea -1/-1", "Rice ball -1/-1"}));
  EXPECT_EQ(updates, (std::vector<std::string>{"Tuna sashimi", "Tuna roll", "Tuna sashimi", "Tuna sashimi",
                                               "Tuna roll"}));
  storage.AddToMenue(*miso, -1);
  storage.ClearMenue();
  EXPECT_EQ(updates.size(), 6u) << "clearing raises nothing";
  EXPECT_EQ(storage.Menue().size(), 2u);
}

TEST_F(DishStorageTest, AnEmptiedMenuDishIsNeverChosenButStaysListed) {
  SetStock(tuna, 10);
  DishStorage& storage = MakeStorage();
  storage.AddToMenue(*sashimi, 1);
  EXPECT_EQ(Serve(storage), sashimi);
  // The sashimi has 0 left although nine tuna remain, so the count on the menu and not the stock
  // rules it out.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Serve(storage), tea) << "no rice, so only the tea of the base menu";
  EXPECT_EQ(Stock(tuna), 9);
  EXPECT_EQ(Describe(storage.Menue()).back(), "Tuna sashimi 0/1");
}

TEST_F(DishStorageTest, AnUnlimitedDishCountsBelowMinusOneAndSpoilsNothing) {
  SetStock(rice, 4);
  DishStorage& storage = MakeStorage();
  // An empty recipe has no limiting ingredient, so MaxCookAmount gives -1. Each serving still
  // lowers the count: -1 - 3 = -4, and a negative count must go on meaning unlimited. Miso is
  // chosen every time although the base menu could serve too.
  storage.AddToMenue(*miso, game::IngredientStorage::MaxCookAmount(*miso));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Serve(storage), miso);
  EXPECT_EQ(Describe(storage.Menue()).back(), "Miso -4/-1");
  storage.EndEvent();
  EXPECT_EQ(Stock(rice), 4) << "base and unlimited entries give no demand";
}

TEST_F(DishStorageTest, BaseMenuServesWhenTheEveningMenuRunsOutAndNothingWhenItCannot) {
  struct Case {
    std::string name;
    bool teaOnBaseMenu;
    int rice;
    const game::Dish* expected;
  };
  const Case cases[] = {
      {"tea needs nothing", true, 0, tea},
      {"rice ball when there is rice", false, 1, riceBall},
      {"nothing can be made", false, 0, nullptr},
  };
  for (const Case& c : cases) {
    // The base menu follows this flag, so it is set before the storage is made. The nigiri lacks
    // salmon, which leaves the sashimi as the only first choice; the second serving has to come
    // from the base menu.
    tea->_isInBaseMenue = c.teaOnBaseMenu;
    SetStock(tuna, 1);
    SetStock(rice, c.rice);
    DishStorage& storage = MakeStorage();
    storage.AddToMenue(*salmonNigiri, 3);  // no salmon
    storage.AddToMenue(*sashimi, 1);
    EXPECT_EQ(Serve(storage), sashimi) << c.name;
    EXPECT_EQ(Serve(storage), c.expected) << c.name;
    EXPECT_EQ(Stock(rice), 0) << c.name;
  }
}

TEST_F(DishStorageTest, RandomChoiceIsUniformOverTheDishesThatCanBeMade) {
  struct Case {
    std::string name;
    std::vector<const game::Dish*> menue;
    std::vector<const game::Dish*> makeable;
  };
  const Case cases[] = {
      {"three makeable", {miso, sashimi, salmonNigiri}, {miso, sashimi, salmonNigiri}},
      {"one out of rice", {tunaRoll, miso, sashimi}, {miso, sashimi}},
  };
  constexpr int kDraws = 3000;
  for (const Case& c : cases) {
    // Enough for one dish to win every draw: a sashimi takes one tuna, a nigiri two salmon. No
    // rice keeps the tuna roll out, so the set of makeable dishes never changes during the draws.
    SetStock(tuna, kDraws);
    SetStock(salmon, 2 * kDraws);
    SetStock(rice, 0);
    DishStorage& storage = MakeStorage();
    for (const game::Dish* dish : c.menue) storage.AddToMenue(*dish, kDraws);
    std::map<const game::Dish*, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[Serve(storage)];
    const double expected = static_cast<double>(kDraws) / static_cast<double>(c.makeable.size());
    for (const game::Dish* dish : c.makeable) {
      // Three dishes expect 1000 draws each, give or take 100; two expect 1500, give or take 150.
      EXPECT_NEAR(counts[dish], expected, 0.1 * expected) << c.name << ": " << dish->Name();
    }
    EXPECT_EQ(counts.size(), c.makeable.size()) << c.name;
  }
}

TEST_F(DishStorageTest, SpoilageTakesTheLargestDemandPerIngredientAndIsSaved) {
  SetStock(tuna, 10);
  SetStock(rice, 5);
  DishStorage& storage = MakeStorage();
  storage.AddToMenue(*sashimi, 3);   // 3 tuna
  storage.AddToMenue(*tunaRoll, 2);  // 2 tuna, 2 rice
  storage.AddToMenue(*salmonNigiri, 4);  // 8 salmon, of none in stock
  // Tuna is wanted by two dishes, 3 and 2, and only the larger counts: 10 - 3 = 7. Rice loses 2 of
  // 5, and the demand for 8 salmon must leave the empty stock at 0.
  storage.EndEvent();
  // Reading the data back shows that EndEvent itself saved, since the test never calls Save.
  Load();
  EXPECT_EQ(Stock(tuna), 7) << "3, not 5";
  EXPECT_EQ(Stock(rice), 3);
  EXPECT_EQ(Stock(salmon), 0);
}

TEST_F(DishStorageTest, AutomaticFillPrefersQuestDishesThenTheDearest) {
  struct Case {
    std::string name;
    std::vector<std::int32_t> questDishes;
    std::vector<std::string> menue;
  };
  // Amounts are what the stock allows: 5 tuna make 5 sashimi, 5 salmon make 2 nigiri at two each,
  // and 3 rice limit the roll to 3. Quest dishes come first, dearest first among themselves, then
  // the dearest others up to the limit of two; a quest dish that cannot be made gives up its
  // place.
  const Case cases[] = {
      {"no quests", {}, {"Tuna sashimi 5/5", "Salmon nigiri 2/2"}},
      {"a quest for the cheapest", {4}, {"Miso -1/-1", "Tuna sashimi 5/5"}},
      {"two quests", {1, 2}, {"Salmon nigiri 2/2", "Tuna roll 3/3"}},
      {"a quest for an unmakeable dish", {6}, {"Tuna sashimi 5/5", "Salmon nigiri 2/2"}},
  };
  for (const Case& c : cases) {
    SetStock(tuna, 5);
    SetStock(rice, 3);
    SetStock(salmon, 5);
    // The hook is static and refers to the loop's case, so it has to be reset after the loop
    // before another storage is made.
    DishStorage::ActiveFoodQuestDishes = [&c] { return c.questDishes; };
    DishStorage& storage = MakeStorage(true, 2);
    game::MenueTable menue = storage.Menue();
    menue.erase(menue.begin(), menue.begin() + 2);  // the base menu
    EXPECT_EQ(Describe(menue), c.menue) << c.name;
  }
  DishStorage::ActiveFoodQuestDishes = nullptr;
  EXPECT_EQ(MakeStorage(false).Menue().size(), 2u) << "without the fill only the base menu";
  EXPECT_EQ(MakeStorage(true, 0).Menue().size(), 2u);
}

TEST_F(DishStorageTest, TheEveningStartsWithAnEmptyEveningMenu) {
  struct Case {
    game::GameTime time;
    std::size_t entries;
  };
  const Case cases[] = {{game::GameTime::Morning, 3},
                        {game::GameTime::Afternoon, 3},
                        {game::GameTime::Night, 3},
                        {game::GameTime::Evening, 2}};
  for (const Case& c : cases) {
    DishStorage& storage = MakeStorage();
    storage.AddToMenue(*miso, 2);
    // Base menu and miso make three entries; only the change to evening drops the miso and leaves
    // two.
    storage.OnGameTimeChanged(engine::DateTime(2026, 3, 1), c.time);
    EXPECT_EQ(storage.Menue().size(), c.entries) << static_cast<int>(c.time);
  }
}

}  // namespace
