/*
 * Puts the evening scene together: it creates the wallet, the bar world, the guest flow, the
 * automatic controller and the screens, and connects them. The CustomerSpawner is the centre,
 * since it receives the world's parts, the wallet and the guest prefabs as fields. It reaches the
 * clock, the scene changes and the quests through hooks. Construction goes from what is needed to
 * what needs it, so the world comes before the spawner and the HUD follows both.
 */
#include "scenes/BarScene.h"

#include "bar/AutomaticBarController.h"
#include "bar/CustomerSpawner.h"
#include "economy/NoRewardedVideo.h"
#include "economy/PlayerMoney.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/media/MusicSetter.h"
#include "scenes/BarHud.h"
#include "scenes/BarQuestGuests.h"
#include "scenes/BarWorld.h"
#include "scenes/FishingResultScreen.h"
#include "shell/InGameTimeManager.h"
#include "shell/SceneSwitcher.h"

#include <memory>

namespace game {
namespace {

PlayerMoney& BuildWallet(engine::Transform& parent) {
  engine::GameObject& object = engine::CreateGameObject("PlayerMoney", &parent);
  auto& wallet = object.AddComponent<PlayerMoney>();
  // Guests pay into the evening's takings, credited once the result is collected.
  wallet._useMoneyOnThisScene = true;
  // Currency here is the enum, while PlayerMoney::Currency is the wallet's entry for one type. The
  // image choice below knows two cases, so a third type added to this list would get the gems
  // picture.
  for (Currency type : {Currency::Gold, Currency::Gems}) {
    auto currency = std::make_shared<PlayerMoney::Currency>();
    currency->_type = type;
    currency->_name = std::string(NameOf(type));
    currency->_image = type == Currency::Gold ? "currency_gold" : "currency_gems";
    wallet._currencies.push_back(currency);
  }
  return wallet;
}

// Created on the first call and kept until the program ends, which meets the HUD's demand for a
// service that outlives the scene.
IRewardedVideo& RewardedVideo() {
  static NoRewardedVideo video;
  return video;
}

}  // namespace

void BuildBarScene(GameSetup& setup) {
  // Without catalogues there is no layout or preset to build from, so the scene stays empty.
  if (!setup.catalogues) return;
  const BarLayout& layout = setup.catalogues->_barLayout;
  engine::MusicSetter::Create(engine::SoundBank::Current().Clip("music_bar"));
  engine::GameObject& bar = engine::CreateGameObject("SushiBar");
  auto& switcher = bar.AddComponent<SceneSwitcher>();
  PlayerMoney& wallet = BuildWallet(bar.transform());
  const BarWorld world = BuildBarWorld(layout);
  // A new evening empties the evening menu.
  InGameTimeManager::OnGameTimeChanged.Bind(world.dishes, &DishStorage::OnGameTimeChanged).Release();

  auto& spawner = engine::CreateGameObject("CustomerSpawner").AddComponent<CustomerSpawner>();
  spawner._places = world.places;
  spawner._dishStorage = world.dishes;
  spawner._cook = world.cook;
  spawner._playerInteractions = world.player;
  spawner._playerMoney = &wallet;
  spawner._preset = &setup.catalogues->_customerSpawnerPreset;
  // The prefab keeps a reference to layout, not a copy, so the catalogues must stay alive as long
  // as guests can be spawned.
  spawner._customerPrefab = GuestPrefab(layout);
  ConnectQuestGuests(spawner, setup.catalogues->_questLibrary, layout);
  engine::Ref<SceneSwitcher> travel = &switcher;
  spawner._hooks.gameDate = [] { return InGameTimeManager::GameDate(); };
  spawner._hooks.iterateTime = [travel] {
    if (travel) travel->IterateTime();
  };
  spawner._hooks.loadBoat = [travel] {
    if (travel) travel->LoadBoatScene(true);
  };
  engine::Ref<CustomerSpawner> flow = &spawner;
  // An order goes from the spawner to the cook, and a change of the carried dish goes from the
  // player back to the spawner.
  spawner._onDishOrdered.Bind(world.cook, &Cook::AddOrder).Release();
  world.player->_onDishChange.Bind(flow, &CustomerSpawner::OnDishChange).Release();

  auto& automatic = engine::CreateGameObject("AutomaticBarController").AddComponent<AutomaticBarController>();
  automatic._spawner = flow;
  automatic._playerMovement = world.movement;
  automatic._interactions = world.player;
  automatic._cook = world.cook;
  // The controller is always created and wired; the layout only decides whether it runs.
  automatic.SetEnabled(layout.automaticController);

  BarHudLinks links;
  links.spawner = flow;
  links.world = world;
  links.isEvening = [] { return InGameTimeManager::GameTime() == GameTime::Evening; };
  links.exitToBoat = [travel] {
    if (travel) travel->LoadBoatScene(true);
  };
  links.rewardedVideo = &RewardedVideo();
  // Comes after the links are filled, because the HUD is built from the spawner, and the spawner
  // in turn needs the finished HUD object.
  spawner._hud = &BuildBarHud(links);
  // The dive that led here shows its result first.
  BuildFishingResultScreen(25);
}

}  // namespace game
