#pragma once

#include "bar/DishCatalogue.h"
#include "record/DishStorageData.h"
#include "bar/MenueEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "shell/GameTime.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class Dish;

/// The bar's menu for one evening: the base menu (always offered, without limit) and the
/// evening menu (the chosen dishes with their portions). Hands a random dish to each
/// ordering guest, taking its ingredients from the stock, and spoils the ingredients of
/// unsold portions at the end of the evening. One per bar scene; needs the dish
/// catalogue (DishCatalogue::Instance) when created.
class DishStorage : public engine::Behaviour {
 public:
  using Data = DishStorageData;
  using Storage = DishCatalogue;

  /// Ids of the dishes the active food-delivery quests ask for; installed by the quest
  /// registry, none while it is unset. Reset by each new Runtime.
  static std::function<std::vector<std::int32_t>()> ActiveFoodQuestDishes;

  /// Replaces the dish's evening entry with (maxToCook, maxToCook), or removes it when
  /// `maxToCook` is 0; raises _onMenueUpdate either way. −1 offers it without limit.
  void AddToMenue(const Dish& dish, std::int32_t maxToCook);
  /// Removes the dish from the evening menu (raising _onMenueUpdate) if it is on it.
  void RemoveFromoMenue(const Dish& dish);
  /// Empties the evening menu, without events.
  void ClearMenue();
  /// Picks a dish for one ordering guest, evening menu first, and takes its ingredients;
  /// false (and `dish` null) when nothing on the menus can be made.
  bool TryServeRandomDish(const Dish*& dish);
  /// Throws away the ingredients of the portions left unsold (each save included).
  void EndEvent();
  /// The base-menu entries followed by the evening-menu entries.
  MenueTable Menue() const;
  /// The dishes chosen for this evening, in the order they were put on the menu.
  const MenueTable& EveningMenue() const { return _menue; }
  /// The dishes always offered.
  const MenueTable& BaseMenue() const { return _baseMenue; }
  /// Every catalogue dish in the menu screens' order.
  std::vector<const Dish*> DishList() const { return _dishList; }
  std::int32_t MaxDishToServe() const { return _maxDishToServe; }

  /// The clock's phase change: a new evening starts with an empty evening menu.
  void OnGameTimeChanged(const engine::DateTime& date, GameTime time);

  void Awake() override;
  void Start() override;

  /// Fill the menu automatically when the scene starts.
  bool _menuEverythingOnStart = true;
  /// Dishes the automatic fill puts on the menu, and menu signs shown.
  std::int32_t _maxDishToServe = 4;
  /// Raised with the dish whenever it is added to or removed from the evening menu.
  engine::Event<const Dish&> _onMenueUpdate;

 private:
  void FillMenue();

  MenueTable _menue;
  MenueTable _baseMenue;
  std::vector<const Dish*> _dishList;
};

}  // namespace game
