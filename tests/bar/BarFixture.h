#pragma once

#include "bar/BarCustomer.h"
#include "bar/BarInterractionPlaces.h"
#include "bar/Cook.h"
#include "bar/CustomerSpawner.h"
#include "bar/CustomerSpawnerPreset.h"
#include "bar/DishStorage.h"
#include "bar/FoodFixture.h"
#include "bar/PlayerInteraction.h"
#include "bar/QuestCustomer.h"
#include "bar/TrashBin.h"
#include "economy/PlayerMoney.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace test {

/// A bar over the small food catalogue: seats along the counter (front row), the cook at
/// x −5, the bin at x 5, the player's hand, a dish stock without automatic fill, a
/// collecting wallet and a customer flow that does not open by itself. The flow's
/// dish orders feed the cook and the player's dish reaches the flow and the bin, as the
/// bar scene connects them.
class BarTest : public FoodTest {
 protected:
  struct Bar {
    game::BarInterractionPlaces* places = nullptr;
    game::Cook* cook = nullptr;
    game::TrashBin* bin = nullptr;
    game::PlayerInteraction* player = nullptr;
    game::DishStorage* dishes = nullptr;
    game::CustomerSpawner* spawner = nullptr;
    game::PlayerMoney* wallet = nullptr;
  };

  /// The guest template: a bare guest with an order bubble.
  static engine::Prefab<game::BarCustomer> GuestPrefab() {
    return engine::Prefab<game::BarCustomer>([]() -> engine::GameObject& {
      engine::GameObject& guest = engine::CreateGameObject("Guest");
      auto& customer = guest.AddComponent<game::BarCustomer>();
      engine::GameObject& bubble = engine::CreateGameObject("Bubble", &guest.transform());
      customer._bubble = &bubble;
      customer._image = &bubble.AddComponent<engine::SpriteRenderer>();
      return guest;
    });
  }
  static engine::Prefab<game::QuestCustomer> QuestGuestPrefab() {
    return engine::Prefab<game::QuestCustomer>([]() -> engine::GameObject& {
      engine::GameObject& guest = engine::CreateGameObject("QuestGuest");
      guest.AddComponent<game::QuestCustomer>();
      return guest;
    });
  }

  /// Builds the bar with `seats` front-row seats at x = 0, 1, 2, ...
  /// A bar built before is taken down first.
  Bar MakeBar(int seats = 3) {
    if (_root) {
      engine::Destroy(*_root);
      StepFrames(1);
    }
    engine::GameObject& root = engine::CreateGameObject("Bar");
    _root = &root;
    root.SetActive(false);
    Bar bar;
    engine::Transform* parent = &root.transform();
    auto& walletObject = engine::CreateGameObject("Wallet", parent);
    bar.wallet = &walletObject.AddComponent<game::PlayerMoney>();
    bar.wallet->_useMoneyOnThisScene = true;
    for (game::Currency type : {game::Currency::Gold, game::Currency::Gems}) {
      auto currency = std::make_shared<game::PlayerMoney::Currency>();
      currency->_type = type;
      bar.wallet->_currencies.push_back(currency);
    }

    bar.cook = &At("Cook", parent, -5.0f).AddComponent<game::Cook>();
    bar.bin = &At("Bin", parent, 5.0f).AddComponent<game::TrashBin>();
    bar.places = &engine::CreateGameObject("Places", parent).AddComponent<game::BarInterractionPlaces>();
    bar.places->_cook = bar.cook;
    bar.places->_trashBin = bar.bin;
    bar.places->_cookPosition->_position = -5.0f;
    bar.places->_trashPosition->_position = 5.0f;
    bar.places->_spawnPointX = 9.0f;
    for (int i = 0; i < seats; ++i) {
      auto seat = std::make_shared<game::BarInterractionPlaces::Place>();
      seat->_position = static_cast<float>(i);
      bar.places->_places.push_back(seat);
    }
    bar.player = &At("Player", parent, 0.0f).AddComponent<game::PlayerInteraction>();
    bar.player->_barInterractionPlaces = bar.places;

    bar.dishes = &engine::CreateGameObject("Dishes", parent).AddComponent<game::DishStorage>();
    bar.dishes->_menuEverythingOnStart = false;
    bar.spawner = &engine::CreateGameObject("Spawner", parent).AddComponent<game::CustomerSpawner>();
    bar.spawner->_places = bar.places;
    bar.spawner->_dishStorage = bar.dishes;
    bar.spawner->_cook = bar.cook;
    bar.spawner->_playerInteractions = bar.player;
    bar.spawner->_playerMoney = bar.wallet;
    bar.spawner->_preset = &preset;
    bar.spawner->_customerPrefab = GuestPrefab();
    bar.spawner->_startOnStart = false;

    engine::Ref<game::Cook> cook = bar.cook;
    bar.spawner->_onDishOrdered.Bind(cook, &game::Cook::AddOrder).Release();
    engine::Ref<game::CustomerSpawner> spawner = bar.spawner;
    bar.player->_onDishChange.Bind(spawner, &game::CustomerSpawner::OnDishChange).Release();
    engine::Ref<game::TrashBin> bin = bar.bin;
    bar.player->_onDishChange.Bind(bin, &game::TrashBin::OnDishChange).Release();
    root.SetActive(true);
    StepFrames(1);
    return bar;
  }

  /// Walks the player's hand to x (a teleport; the hand only reads its position).
  static void StandAt(const Bar& bar, float x) { bar.player->transform().SetPosition({x, 0.0f, 0.0f}); }

  static std::int32_t Pending(const Bar& bar) { return bar.wallet->Pending(game::Currency::Gold); }
  static std::int32_t Gold() { return game::PlayerMoney::GetCurrency(game::Currency::Gold).Amount(); }

  /// Evening timetables; one short one unless a test sets others before MakeBar.
  game::CustomerSpawnerPreset preset{{game::CustomerSpawnerPreset::Preset{{1.0f}}}};

 private:
  engine::Ref<engine::GameObject> _root;

  static engine::GameObject& At(const char* name, engine::Transform* parent, float x) {
    engine::GameObject& object = engine::CreateGameObject(name, parent);
    object.transform().SetPosition({x, 0.0f, 0.0f});
    return object;
  }
};

}  // namespace test
