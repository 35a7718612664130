#include "scenes/DiveScene.h"

#include "dive/CameraMovement.h"
#include "dive/Fish.h"
#include "dive/FishingResultView.h"
#include "economy/NoRewardedVideo.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/MusicSetter.h"
#include "scenes/DiveBagHud.h"
#include "scenes/DiveCamera.h"
#include "scenes/DiveCrates.h"
#include "scenes/DiveDuel.h"
#include "scenes/DiveEndScreen.h"
#include "scenes/DiveFish.h"
#include "scenes/DiveGuides.h"
#include "scenes/DiveHarpoon.h"
#include "scenes/DiveHud.h"
#include "scenes/DiveLoot.h"
#include "scenes/EconomyObjects.h"
#include "scenes/DivePlayer.h"
#include "scenes/DiveSubmarines.h"
#include "scenes/DiveWorld.h"
#include "shell/SceneSwitcher.h"
#include "ui/GameStartAnimation.h"

#include <vector>

namespace game {

namespace {

// No ad service yet: the end screen offers the gem revive only, and a ride to a locked
// submarine finds no video.
IRewardedVideo& RewardedVideo() {
  static NoRewardedVideo video;
  return video;
}

void BindHarpoonControls(const DiveHarpoon& harpoon, const DiveHud& hud) {
  engine::Ref<PlayerHarpoon> gun = harpoon.gun;
  engine::Ref<HarpoonRotator> rotator = harpoon.rotator;
  hud.keyboard->_harpoon = gun;
  hud.keyboard->_rotator = rotator;
  hud.fireButton->onClick.Bind(gun, [gun] { gun->Fire(); }).Release();
  hud.joystick->_events._onMove.Bind(rotator, &HarpoonRotator::OnJoystickMove).Release();
  engine::Ref<KnifeButton> use = hud.useButton;
  gun->_harpoonEvents._onStateChange.Bind(use, [use](SpearState state) { use->OnStateChange(state); }).Release();
}

GameStartAnimation& BindCutScene(const DiveLevel& level, const DivePlayer& player, const DiveHud& hud,
                                 const DiveWorld& world) {
  const DiveLevel::CutSceneSettings& settings = level._cutScene;
  engine::GameObject& object = engine::CreateGameObject("GameStartAnimation");
  auto& cut = object.AddComponent<GameStartAnimation>();
  cut._animationDelay = settings._animationDelay;
  cut._animationTime = settings._animationTime;
  cut._startingPoints = settings._startingPoints;
  cut._fade = hud.fade;
  cut._defaultRotation = settings._defaultRotation;
  cut._divedRotation = settings._divedRotation;
  cut._speed = settings._speed;
  cut._player = &player.root->transform();
  cut._boat = &world.boat->transform();
  // The curve is authored relative to the boat at spawn point 0.
  const engine::Vector3 boat{level._boat.x, level._boat.y, 0.0f};
  cut._start = settings._start + boat;
  cut._p1 = settings._p1 + boat;
  cut._p2 = settings._p2 + boat;
  cut._end = settings._end + boat;

  // The diver is out of the player's hands (and out of the physics) until the dive ends.
  engine::Ref<engine::Rigidbody2D> body = player.body;
  engine::Ref<JoystickControls> joystick = hud.joystick;
  engine::Ref<DiveKeyboard> keys = hud.keyboard;
  engine::Ref<engine::Transform> diver = &player.root->transform();
  engine::Ref<GameStartAnimation> owner = &cut;
  auto control = [body, joystick, keys](bool on) {
    if (body) body->SetSimulated(on);
    if (joystick) joystick->IsActive = on;
    if (keys) keys->SetEnabled(on);
  };
  cut._onAnimationStarted.Bind(owner, [control] { control(false); }).Release();
  cut._onCutSceneEnded.Bind(owner, [control] { control(true); }).Release();
  cut._onCameraAnchor.Bind(owner, [diver](engine::Transform* anchor) {
    if (anchor) {
      CameraMovement::SetTarget(anchor);
      CameraMovement::MoveToTarget(*anchor);
    } else if (diver) {
      CameraMovement::SetTarget(diver.Get());
    }
  }).Release();
  return cut;
}

// Whichever way the dive is left, the catch goes into the stock first, then the dive's
// result is recorded for the next scene. Once only: a second exit in the same frame
// would record the emptied bag.
void BindDiveHandOver(SceneSwitcher& switcher, const DivePlayer& player) {
  engine::Ref<PlayerInventory> bag = player.inventory;
  engine::Ref<PlayerHydrogen> tank = player.tank;
  switcher._diveHandOver = [bag, tank, done = false]() mutable {
    if (done || !bag) return;
    done = true;
    const std::vector<const Ingredient*> caught = bag->CaughtFish();
    bag->SaveFish();
    FishingResultView::SetResult(tank ? tank->MaxDepthReached() : 0.0f, caught);
  };
}

// Running dry opens the end screen; a paid revive refills the tank, and a countdown
// that runs out takes the diver to the evening with the catch.
void BindEndScreen(const DiveEndScreen& end, const DivePlayer& player, engine::Ref<SceneSwitcher> exit) {
  engine::Ref<EndGameScreen> screen = end.screen;
  engine::Ref<PlayerHydrogen> tank = player.tank;
  tank->_onHydrogenEnded.Bind(screen, [screen] {
    engine::Log::Info("out of air: the end screen opens");
    screen->gameObject().SetActive(true);
  }).Release();
  end.screen->_onRevive.Bind(tank, &PlayerHydrogen::Revive).Release();
  end.leaving->_endDive = [exit] {
    if (exit) exit->LoadSushiScene();
  };
  end.screen->_rewardedVideo = &RewardedVideo();
}

}  // namespace

void BuildDiveScene(GameSetup& setup) {
  auto& switcher = engine::CreateGameObject("SceneSwitcher").AddComponent<SceneSwitcher>();
  if (!setup.catalogues) {
    engine::Log::Error("the dive has no level: the designer data did not load");
    return;
  }
  const DiveLevel& level = setup.catalogues->_diveLevel;
  engine::MusicSetter::Create(engine::SoundBank::Current().Clip("music_dive"));
  engine::Ref<SceneSwitcher> exit(switcher);
  // The bought levels (tank, suit, bag, harpoon, knife), loaded before the diver reads them.
  MakeEquipment(setup.catalogues->_equipment);

  const DiveWorld world = BuildDiveWorld(level, [exit] {
    if (exit) exit->ExtractSafely();
  });
  const DivePlayer player = BuildDivePlayer(level);
  std::vector<const Fish*> catalogue;
  for (const Ingredient* ingredient : setup.catalogues->_ingredientsPreset.Ingredients()) {
    if (const auto* fish = dynamic_cast<const Fish*>(ingredient)) catalogue.push_back(fish);
  }
  BuildDiveFish(level, catalogue, player.presenter);
  BuildDiveLoot();
  BuildDiveCrates(level, setup.catalogues->_ingredientsPreset.Ingredients());
  const DiveHarpoon harpoon = BuildDiveHarpoon(player);
  const DiveHud hud = BuildDiveHud(level, player);
  // The guides first, so the bag's panel covers the compass and the depth tape.
  BuildDiveGuides(hud.canvas->transform(), player);
  BuildDiveBagHud(&hud.canvas->transform(), *player.inventory);
  BuildDiveDuel(harpoon, player, &hud.canvas->transform());
  BindDiveHandOver(switcher, player);
  BindHarpoonControls(harpoon, hud);
  BuildDiveCamera(level, player);
  GameStartAnimation& cut = BindCutScene(level, player, hud, world);
  SubmarineManager& submarines = BuildDiveSubmarines(level, player, hud, RewardedVideo());
  // Once the diver is in the water, the unlocked submarines are offered as starting points
  // (bound after the cut scene hands the controls back, which the chooser takes again).
  cut._onCutSceneEnded.Bind(engine::Ref<SubmarineManager>(submarines), [] { SubmarineManager::FindStartingPosition(); })
      .Release();

  // The gem revive pays from a live wallet, which reports a shortage on the end screen.
  MakeWallet();
  BindEndScreen(BuildDiveEndScreen(*player.inventory), player, exit);
  engine::Ref<TargetSetter> zoom = player.targetSetter;
  player.movement->_movementEvents._onStateChange.Bind(zoom, [zoom](PlayerMovement::State state) {
    zoom->OnStateChange(state);
  }).Release();
  engine::Ref<PlayerViewer> viewer = player.viewer;
  player.movement->_movementEvents._onStateChange.Bind(viewer, [viewer](PlayerMovement::State state) {
    viewer->OnStateChange(state);
  }).Release();
}

}  // namespace game
