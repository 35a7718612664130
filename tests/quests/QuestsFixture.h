/*
 * Builds a small game in memory, loads a player record over it and hands tests raw pointers to the
 * parts they act on. The constructor creates the fish, dish, quests, chests and hats, moves them
 * into the owning members and then calls Load(), which reads the record against them. Start() is a
 * separate step, so a test can still change quests or the record before the registry sees them.
 * Load() can be called again to read back what was stored.
 */
#pragma once

#include "bar/Dish.h"
#include "bar/IngredientsPreset.h"
#include "dive/Fish.h"
#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "quests/BringFoodQuest.h"
#include "quests/BringIngredientQuest.h"
#include "quests/CratesQuest.h"
#include "quests/DailyQuestList.h"
#include "quests/DivesQuest.h"
#include "quests/QuestLibrary.h"
#include "quests/QuestsSystem.h"
#include "quests/SequenceQuestList.h"
#include "quests/SubmarineQuest.h"
#include "quests/UpgradeQuest.h"
#include "quests/WasabiBoardQuest.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "rewards/SkinsData.h"
#include "rewards/SkinsSystem.h"
#include "shell/PlayerDataLoading.h"
#include "support/RuntimeFixture.h"

#include <memory>
#include <vector>

namespace test {

/// A loaded player record over a small game: two fish and a dish, a main line of
/// four quests (catch tuna, knife to 3, two crates, the wasabi board) that each start
/// the next, a daily list with two scripted days and three pools, eight hats, a wallet
/// and the stat table. The quest registry starts with Start().
class QuestsTest : public RuntimeTest {
 protected:
  QuestsTest() {
    // Set before the record is loaded, so the load and the daily check see the same day on each
    // run.
    engine::Time::SetUtcNow(engine::DateTime(2026, 3, 10, 12, 0, 0));
    tuna = AddFish(1, "Tuna");
    salmon = AddFish(2, "Salmon");
    auto roll = std::make_unique<game::Dish>();
    roll->_id = 0;
    roll->_name = "Tuna roll";
    roll->_icon = "dish_roll";
    // Taken before the unique_ptr is moved. Moving the owner does not move the dish, so the
    // pointer stays good once _food holds it.
    tunaRoll = roll.get();
    std::vector<std::unique_ptr<game::Dish>> dishes;
    dishes.push_back(std::move(roll));
    _food = game::IngredientsPreset(std::move(_fish), std::move(dishes));

    auto main = std::make_unique<game::SequenceQuestList>();
    main->_name = "Main";
    // The main line's only quest that is Available; the others keep Add()'s default, Locked.
    catchTuna = Add<game::BringIngredientQuest>(main->_quests, 1, game::QuestStatus::Available);
    catchTuna->_ingredientToBring = tuna;
    // The stat table starts the knife at level 2, one short of this target, so the quest stays
    // open when it is started.
    knifeTo3 = Add<game::UpgradeQuest>(main->_quests, 3);
    knifeTo3->_equipmentToUpgrade = game::EquipmentType::Knife;
    mainCrates = Add<game::CratesQuest>(main->_quests, 2);
    wasabi = Add<game::WasabiBoardQuest>(main->_quests, 2);
    // This includes the last quest, which has no successor and stays current once completed.
    for (auto& quest : main->_quests) quest->_startNextOnFinish = true;

    auto daily = std::make_unique<game::DailyQuestList>();
    daily->_name = "Daily";
    // The order of these calls fixes the ids: crates is 0 and dives is 1 in the daily list, and
    // tests rely on these in stored progress and event names.
    dailyCrates = Add<game::CratesQuest>(daily->_defaultQuests, 2);
    dailyDives = Add<game::DivesQuest>(daily->_defaultQuests, 1);
    dailySubmarine = Add<game::SubmarineQuest>(daily->_rareQuests, 1);
    dailyServe = Add<game::BringFoodQuest>(daily->_epicQuests, 2);
    dailyServe->_dishToBring = tunaRoll;
    // The first scripted day has two quests and the second has one. dailyServe is in neither, so a
    // test that needs it must start it.
    daily->_patterns = {{{dailyCrates, dailyDives}}, {{dailySubmarine}}};
    // Three templates are enough for the longest pattern, which has two quests. The gold ranges do
    // not overlap, so an amount tells which template it came from.
    for (int gold : {100, 200, 300}) {
      game::ChestTemplate chest;
      chest._type = game::ChestType::Rare;
      chest._money = {gold, gold + 1};
      daily->_chests.push_back(chest);
    }
    // Both pointers are taken before the lists are moved away, because the library's constructor
    // needs them next to the vector that owns the lists.
    mainList = main.get();
    dailyList = daily.get();
    std::vector<std::unique_ptr<game::QuestList>> lists;
    lists.push_back(std::move(main));
    lists.push_back(std::move(daily));
    _library = game::QuestLibrary(std::move(lists), mainList, dailyList);

    _hats._hats.resize(8);
    // Hats 1 to 4 are unlocked with money and 5 to 7 by quests; hat 0 keeps its defaults.
    for (std::size_t i = 1; i < _hats._hats.size(); ++i) {
      _hats._hats[i]._unlockType = i < 5 ? game::HatUnlockType::Money : game::HatUnlockType::Quest;
      _hats._hats[i]._prefab = "hat";
    }
    // Has to come last: the load is given pointers to the food, library and hats filled above.
    Load();
  }

  // The registry lets go of the quests before the library they live in goes.
  ~QuestsTest() override {
    // There may be no registry if the test never started one. The frame step lets the destruction
    // finish inside this body, while the members, and with them the library, still exist.
    if (game::QuestsSystem* registry = game::QuestsSystem::Instance()) {
      engine::Destroy(registry->gameObject());
      StepFrames(1);
    }
  }

  /// Reads the record back from the stored text, as the next boot would, with a fresh
  /// wallet and stat table.
  void Load() {
    // Marked changes are written first, since the next line throws the live record away. A change
    // that was not marked with Save() is lost here, as it would be in a real restart.
    game::PlayerDataSaver::Flush();
    game::PlayerData::Instance.reset();
    game::LoadPlayerData({&_food, &_library, &_hats}, 8000);
    game::SkinsSystem::SetData(&_hats);
    // The wallet and stat table objects are made on the first call; a later one finds them already
    // there and keeps them.
    if (!_objects) {
      _objects = true;
      MakeWallet();
      MakeEquipment();
    }
  }

  /// Starts the registry (its first daily check runs at once).
  game::QuestsSystem& Start() {
    // The library must be set before Init(), which runs the first daily check on it. A second call
    // while a registry is alive makes one that destroys itself.
    engine::GameObject& object = engine::CreateGameObject("Quests");
    auto& registry = object.AddComponent<game::QuestsSystem>();
    registry._library = &_library;
    registry.Init();
    return registry;
  }

  static game::QuestStatus StatusOf(const game::Quest* quest) { return quest->Status(); }
  static std::int32_t Gems() { return game::PlayerMoney::GetCurrency(game::Currency::Gems).Amount(); }
  static std::int32_t Gold() { return game::PlayerMoney::GetCurrency(game::Currency::Gold).Amount(); }
  static std::size_t QueuedChests() { return game::PlayerData::Instance->Chests->size(); }

  // These pointers own nothing. The objects belong to _food and _library, which a repeated Load()
  // does not rebuild, so the pointers stay good for the whole test.
  const game::Ingredient* tuna;
  const game::Ingredient* salmon;
  const game::Dish* tunaRoll;
  game::SequenceQuestList* mainList;
  game::DailyQuestList* dailyList;
  game::BringIngredientQuest* catchTuna;
  game::UpgradeQuest* knifeTo3;
  game::CratesQuest* mainCrates;
  game::WasabiBoardQuest* wasabi;
  game::CratesQuest* dailyCrates;
  game::DivesQuest* dailyDives;
  game::SubmarineQuest* dailySubmarine;
  game::BringFoodQuest* dailyServe;

 private:
  // Use it only before the constructor moves _fish into _food.
  const game::Ingredient* AddFish(int id, std::string name) {
    auto fish = std::make_unique<game::Fish>();
    fish->_id = id;
    fish->_info._name = std::move(name);
    fish->_info._image = "fish";
    _fish.push_back(std::move(fish));
    return _fish.back().get();
  }

  // The list owns the quest as a game::Quest, while the caller gets the concrete type back and can
  // set the fields of that kind. The position in the list becomes the quest's id, so the order of
  // calls matters.
  template <class T>
  T* Add(std::vector<std::unique_ptr<game::Quest>>& list, int target,
         game::QuestStatus status = game::QuestStatus::Locked) {
    auto quest = std::make_unique<T>();
    quest->_targetProgress = target;
    quest->_defaultStats = status;
    T* raw = quest.get();
    list.push_back(std::move(quest));
    return raw;
  }

  void MakeWallet() {
    engine::GameObject& object = engine::CreateGameObject("Wallet");
    // The object is inactive while it is filled, so it is switched on with its currencies already
    // in the list. MakeEquipment() does the same for the stats.
    object.SetActive(false);
    auto& wallet = object.AddComponent<game::PlayerMoney>();
    for (game::Currency type : {game::Currency::Gold, game::Currency::Gems}) {
      auto currency = std::make_shared<game::PlayerMoney::Currency>();
      currency->_type = type;
      wallet._currencies.push_back(currency);
    }
    object.SetActive(true);
  }

  void MakeEquipment() {
    engine::GameObject& object = engine::CreateGameObject("Equipment");
    object.SetActive(false);
    auto& table = object.AddComponent<game::PlayerEquipment>();
    for (game::EquipmentType type : {game::EquipmentType::AirTank, game::EquipmentType::Harpoon,
                                     game::EquipmentType::Knife}) {
      auto stat = std::make_shared<game::PlayerEquipment::Stat>();
      stat->_type = type;
      // Only the knife starts above level 1.
      stat->_level = type == game::EquipmentType::Knife ? 2 : 1;
      table._statsList.push_back(stat);
    }
    object.SetActive(true);
  }

  // Empty after the constructor has moved it into _food. The order of the members below matters
  // too: they are destroyed in reverse, so the library goes before the food its quests point to.
  std::vector<std::unique_ptr<game::Ingredient>> _fish;
  game::IngredientsPreset _food;
  game::QuestLibrary _library;
  game::SkinsData _hats;
  bool _objects = false;
};

}  // namespace test
