#include "scenes/DiveScene.h"

#include "dive/CameraMovement.h"
#include "dive/Fish.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "scenes/DiveBagHud.h"
#include "scenes/DiveCamera.h"
#include "scenes/DiveDuel.h"
#include "scenes/DiveFish.h"
#include "scenes/DiveHarpoon.h"
#include "scenes/DiveHud.h"
#include "scenes/DivePlayer.h"
#include "scenes/DiveWorld.h"
#include "shell/SceneSwitcher.h"
#include "ui/GameStartAnimation.h"

namespace game {

namespace {

// Seconds between the tank running dry and leaving the dive, so the player sees it happen.
constexpr float kOutOfAirDelay = 1.0f;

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

void BindCutScene(const DiveLevel& level, const DivePlayer& player, const DiveHud& hud, const DiveWorld& world) {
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
}

}  // namespace

void BuildDiveScene(GameSetup& setup) {
  auto& switcher = engine::CreateGameObject("SceneSwitcher").AddComponent<SceneSwitcher>();
  if (!setup.catalogues) {
    engine::Log::Error("the dive has no level: the designer data did not load");
    return;
  }
  const DiveLevel& level = setup.catalogues->_diveLevel;
  engine::Ref<SceneSwitcher> exit(switcher);

  const DiveWorld world = BuildDiveWorld(level, [exit] {
    if (exit) exit->ExtractSafely();
  });
  const DivePlayer player = BuildDivePlayer(level);
  std::vector<const Fish*> catalogue;
  for (const Ingredient* ingredient : setup.catalogues->_ingredientsPreset.Ingredients()) {
    if (const auto* fish = dynamic_cast<const Fish*>(ingredient)) catalogue.push_back(fish);
  }
  BuildDiveFish(level, catalogue, player.presenter);
  const DiveHarpoon harpoon = BuildDiveHarpoon(player);
  const DiveHud hud = BuildDiveHud(level, player);
  BuildDiveBagHud(&hud.canvas->transform(), *player.inventory);
  BuildDiveDuel(harpoon, player, &hud.canvas->transform());
  // Whichever way the dive is left, the catch goes into the stock first.
  engine::Ref<PlayerInventory> bag = player.inventory;
  switcher._diveHandOver = [bag] {
    if (bag) bag->SaveFish();
  };
  BindHarpoonControls(harpoon, hud);
  BuildDiveCamera(level, player);
  BindCutScene(level, player, hud, world);

  // Until the end-of-dive screen exists, running dry takes the diver to the evening.
  player.tank->_onHydrogenEnded.Bind(exit, [exit] {
    engine::Log::Info("out of air: the dive ends");
    engine::Tweens::DelayedCall(kOutOfAirDelay, [exit] {
      if (exit) exit->LoadSushiScene();
    });
  }).Release();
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
