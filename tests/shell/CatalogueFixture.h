#pragma once

#include "bar/Dish.h"
#include "bar/Ingredient.h"
#include "bar/IngredientsPreset.h"
#include "dive/Fish.h"
#include "quests/CratesQuest.h"
#include "quests/DailyQuestList.h"
#include "quests/QuestLibrary.h"
#include "quests/SequenceQuestList.h"
#include "rewards/SkinsData.h"
#include "shell/PlayerDataLoading.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

/// How many entries each generated catalogue gets.
struct CatalogueSizes {
  int plainIngredients = 1;
  int fish = 2;
  int dishes = 3;
  /// Quests per list: "main" (a sequence), then "daily", then "list2", "list3"...
  std::vector<int> questLists = {3, 2};
  int hats = 3;
};

/// Generated catalogues with predictable entries, for the player record's tests,
/// benchmarks and fuzzing. Plain ingredients and fish both use ids from 0, so their
/// stock records must stay apart. Dish d: an empty recipe when d % 3 == 0, else one
/// plain ingredient (d % plainIngredients), plus two of fish d % fish when d % 3 == 2;
/// unlocked when d is even. The first quest of each list is Available, the rest Locked.
struct Catalogues {
  game::IngredientsPreset food;
  game::QuestLibrary quests;
  game::SkinsData hats;

  game::PlayerDataCatalogues View() { return {&food, &quests, &hats}; }
};

inline std::vector<std::unique_ptr<game::Quest>> MakeQuests(int count) {
  std::vector<std::unique_ptr<game::Quest>> quests;
  for (int i = 0; i < count; ++i) {
    auto quest = std::make_unique<game::CratesQuest>();
    quest->_targetProgress = i + 1;
    quest->_defaultStats = i == 0 ? game::QuestStatus::Available : game::QuestStatus::Locked;
    quests.push_back(std::move(quest));
  }
  return quests;
}

inline std::unique_ptr<Catalogues> MakeCatalogues(const CatalogueSizes& sizes = {}) {
  auto catalogues = std::make_unique<Catalogues>();

  std::vector<std::unique_ptr<game::Ingredient>> ingredients;
  std::vector<const game::Ingredient*> plain;
  std::vector<const game::Ingredient*> fish;
  for (int i = 0; i < sizes.plainIngredients; ++i) {
    auto ingredient = std::make_unique<game::Ingredient>();
    ingredient->_id = i;
    ingredient->_info._name = "Ingredient " + std::to_string(i);
    plain.push_back(ingredient.get());
    ingredients.push_back(std::move(ingredient));
  }
  for (int i = 0; i < sizes.fish; ++i) {
    auto creature = std::make_unique<game::Fish>();
    creature->_id = i;
    creature->_info._name = "Fish " + std::to_string(i);
    fish.push_back(creature.get());
    ingredients.push_back(std::move(creature));
  }
  std::vector<std::unique_ptr<game::Dish>> dishes;
  for (int d = 0; d < sizes.dishes; ++d) {
    auto dish = std::make_unique<game::Dish>();
    dish->_id = d;
    dish->_name = "Dish " + std::to_string(d);
    dish->_unlocked = d % 2 == 0;
    if (d % 3 != 0 && !plain.empty()) dish->_receip.emplace_back(plain[static_cast<std::size_t>(d) % plain.size()], 1);
    if (d % 3 == 2 && !fish.empty()) dish->_receip.emplace_back(fish[static_cast<std::size_t>(d) % fish.size()], 2);
    dishes.push_back(std::move(dish));
  }
  catalogues->food = game::IngredientsPreset(std::move(ingredients), std::move(dishes));

  std::vector<std::unique_ptr<game::QuestList>> lists;
  game::SequenceQuestList* mainList = nullptr;
  game::DailyQuestList* dailyList = nullptr;
  for (std::size_t l = 0; l < sizes.questLists.size(); ++l) {
    const int count = sizes.questLists[l];
    if (l == 1) {
      auto daily = std::make_unique<game::DailyQuestList>();
      daily->_name = "daily";
      daily->_defaultQuests = MakeQuests(count);
      dailyList = daily.get();
      lists.push_back(std::move(daily));
    } else {
      auto sequence = std::make_unique<game::SequenceQuestList>();
      sequence->_name = l == 0 ? std::string("main") : "list" + std::to_string(l);
      sequence->_quests = MakeQuests(count);
      if (l == 0) mainList = sequence.get();
      lists.push_back(std::move(sequence));
    }
  }
  catalogues->quests = game::QuestLibrary(std::move(lists), mainList, dailyList);

  for (int h = 0; h < sizes.hats; ++h) {
    game::HatInfo hat;
    hat._name = "Hat " + std::to_string(h);
    catalogues->hats._hats.push_back(hat);
  }
  return catalogues;
}

}  // namespace test
