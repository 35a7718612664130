/*
 * Builds the diver as a tree of game objects and wires its components together. The root carries
 * the physics body and the gameplay components, while a model child holds the sprites, the hand
 * and leg targets, the knife and the bubbles. The components are created first and then linked by
 * pointers, references and small callbacks, so the wiring must stay below the creation. The
 * returned struct gives the scene the handles it binds to controls, camera and oxygen events.
 */
#include "scenes/DivePlayer.h"

#include "dive/DiveLayers.h"
#include "dive/PlayerInventory.h"
#include "dive/PositionSnaper.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Rig.h"
#include "engine/media/SpriteRenderer.h"
#include "rewards/HatSelector.h"
#include "engine/media/TwoBoneIKConstraint.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/WorldSprite.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Base for the sorting orders: the far hand at -1 draws at 9, the knife blade at +6 draws at 16
// and the use hint at +10 draws at 20.
constexpr int kPlayerOrder = 10;

// The diver's parts draw above the world, in their own order among themselves.
engine::SpriteRenderer& Part(const std::string& name, engine::Transform& parent, const std::string& sprite,
                             Vector3 position, Vector2 size, Color color, int order) {
  return WorldSprite(name, &parent, sprite, position, size, color, kPlayerOrder + order);
}

// Makes an empty object at a position local to the parent. Sprites hung under it move along when
// the target is moved, which is how legs and hands can be posed as a whole.
engine::Transform& Target(const std::string& name, engine::Transform& parent, Vector3 position) {
  GameObject& object = engine::CreateGameObject(name, &parent);
  object.transform().SetLocalPosition(position);
  return object.transform();
}

}  // namespace

// The struct holds plain pointers to components that belong to their game objects, so it is usable
// only as long as the diver exists.
DivePlayer BuildDivePlayer(const DiveLevel& level) {
  const DiveLevel::PlayerSettings& settings = level._player;
  DivePlayer player;
  GameObject& root = engine::CreateGameObject("Player");
  // Starts one unit under the surface at the boat's x: with the surface at 5, the root is placed
  // at y = 4.
  root.transform().SetPosition({level._boat.x, level._surfaceLevel - 1.0f, 0.0f});
  player.root = &root;

  player.body = &root.AddComponent<engine::Rigidbody2D>();
  player.body->SetGravityScale(settings._gravityScale);
  player.body->SetDrag(settings._drag);
  // The movement turns the body itself; knocks against rock must not spin it.
  player.body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
  root.AddComponent<engine::CircleCollider2D>().SetRadius(settings._radius);

  // The model: the mask as the head, a wetsuit, the tank, hands and two flippers. It
  // stands along the body's up axis, so the diver swims head first.
  GameObject& model = engine::CreateGameObject("Model", &root.transform());
  // Parent of the visuals. Keeping it apart from the root lets the look be posed without touching
  // the body and its collider.
  engine::Transform& look = model.transform();
  const Color suit{0.12f, 0.2f, 0.33f, 1.0f};
  const Color fins{0.98f, 0.76f, 0.1f, 1.0f};
  Part("Tank", look, "dive_rounded", {-0.27f, 0.05f, 0.0f}, {0.26f, 0.72f}, {0.95f, 0.7f, 0.1f, 1.0f}, 0);
  Part("Suit", look, "dive_rounded", {0.0f, -0.08f, 0.0f}, {0.5f, 0.95f}, suit, 1);
  Part("Head", look, "dive_mask", {0.06f, 0.58f, 0.0f}, {0.62f, 0.62f}, Color::white, 3);
  // The worn hat sits on the mask.
  GameObject& hatAnchor = engine::CreateGameObject("HatAnchor", &look);
  hatAnchor.transform().SetLocalPosition({0.06f, 0.36f, 0.0f});
  // Order 15 puts the hat over the mask (13) and the front hand (14), but under the knife blade
  // (16).
  hatAnchor.AddComponent<HatSelector>()._sortingOrder = kPlayerOrder + 5;
  // The two legs hang from movable targets that the viewer receives further down. The right leg
  // draws in front of the suit; the left one draws behind it in darker colours, which gives the
  // flat figure some depth.
  engine::Transform& rightLeg = Target("RightLegTarget", look, {0.1f, -0.68f, 0.0f});
  engine::Transform& leftLeg = Target("LeftLegTarget", look, {-0.1f, -0.68f, 0.0f});
  Part("Leg", rightLeg, "dive_rounded", {0.0f, 0.18f, 0.0f}, {0.17f, 0.42f}, suit, 2);
  Part("Leg", leftLeg, "dive_rounded", {0.0f, 0.18f, 0.0f}, {0.17f, 0.42f}, Color{0.1f, 0.16f, 0.27f, 1.0f}, 0);
  // The flipper reaches from -0.43 to 0.07 along the target and the leg from -0.03 to 0.39, so
  // they overlap by 0.1 and no gap shows at the ankle.
  Part("Flipper", rightLeg, "dive_rounded", {0.0f, -0.18f, 0.0f}, {0.22f, 0.5f}, fins, 2);
  Part("Flipper", leftLeg, "dive_rounded", {0.0f, -0.18f, 0.0f}, {0.22f, 0.5f}, Color{0.84f, 0.64f, 0.08f, 1.0f}, 0);
  engine::Transform& rightHand = Target("RightHand", look, {0.3f, 0.12f, 0.0f});
  engine::Transform& leftHand = Target("LeftHand", look, {-0.18f, 0.16f, 0.0f});
  Part("Hand", rightHand, "dive_hand", {}, {0.3f, 0.3f}, Color::white, 4);
  Part("Hand", leftHand, "dive_hand", {}, {0.26f, 0.26f}, Color{0.85f, 0.85f, 0.85f, 1.0f}, -1);

  // The knife waits in the front hand, hidden, its blade's trigger off until a swing.
  GameObject& knifeObject = engine::CreateGameObject("Knife", &look);
  knifeObject.SetLayer(DiveLayers::kDiver);
  knifeObject.transform().SetLocalPosition({0.35f, 0.15f, 0.0f});
  auto& blade = knifeObject.AddComponent<engine::BoxCollider2D>();
  // With this offset and size the box covers x from -0.3 to 0.7 and y from -0.45 to 0.75 around
  // the knife object, so it reaches further forward than back.
  blade.SetOffset({0.2f, 0.15f});
  blade.SetSize({1.0f, 1.2f});
  blade.SetIsTrigger(true);
  // The blade sprite sits 0.42 above this pivot, so turning the pivot sweeps the blade in an arc
  // instead of spinning it on the spot.
  GameObject& knifePivot = engine::CreateGameObject("Pivot", &knifeObject.transform());
  // The emoji's blade points down and right; turned so it points along the pivot's up.
  Part("Blade", knifePivot.transform(), "dive_knife", {0.0f, 0.42f, -0.02f}, {0.85f, 0.85f}, Color::white, 6)
      .transform()
      .SetLocalEulerAngles({0.0f, 0.0f, 135.0f});
  auto& knife = knifeObject.AddComponent<Knife>();
  knife._collider = &blade;
  knife._graphicsPivot = &knifePivot.transform();
  knife._leftHand = &leftHand.gameObject().AddComponent<engine::TwoBoneIKConstraint>();
  knife._rightHand = &rightHand.gameObject().AddComponent<engine::TwoBoneIKConstraint>();
  // Both hands follow the same pivot, so they stay with the knife as it turns. The weight of zero
  // keeps the constraints from pulling the hands until something raises it.
  for (engine::TwoBoneIKConstraint* hand : {knife._leftHand.Get(), knife._rightHand.Get()}) {
    hand->target = &knifePivot.transform();
    hand->SetWeight(0.0f);
  }
  player.knife = &knife;

  GameObject& breath = engine::CreateGameObject("Breath", &look);
  breath.transform().SetLocalPosition({0.25f, 0.75f, -0.05f});
  auto& bubbles = breath.AddComponent<engine::ParticleSystem>();
  // The breath does not start by itself; the viewer is given this system below.
  bubbles.playOnAwake = false;
  bubbles.sprite = "dive_bubble";
  bubbles.startSize = 0.12f;
  bubbles.startSpeed = 0.8f;
  bubbles.startLifetime = 2.5f;
  // At 6 bubbles a second living 2.5 seconds, about 15 exist at once, well under the cap of 30.
  // Raising the rate or the lifetime past that cap would cut the stream short.
  bubbles.rateOverTime = 6.0f;
  bubbles.coneAngle = 20.0f;
  // Negative gravity makes the bubbles drift upwards.
  bubbles.gravityModifier = -0.03f;
  bubbles.maxParticles = 30;

  // A wake of bubbles off the flippers while turbo really pushes the diver.
  GameObject& wakeObject = engine::CreateGameObject("TurboWake", &look);
  wakeObject.transform().SetLocalPosition({0.0f, -1.0f, -0.05f});
  // Half a turn points the wake away from the head, against the direction of swimming.
  wakeObject.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  auto& wake = wakeObject.AddComponent<engine::ParticleSystem>();
  wake.playOnAwake = false;
  wake.sprite = "dive_bubble";
  wake.startSize = 0.1f;
  wake.startSpeed = 1.5f;
  wake.startLifetime = 1.2f;
  // 18 a second for 1.2 seconds gives about 22 live bubbles, still below the cap of 30.
  wake.rateOverTime = 18.0f;
  wake.coneAngle = 30.0f;
  wake.gravityModifier = -0.04f;
  wake.maxParticles = 30;

  // Added before any wiring, because the components refer to one another and the pointers below
  // must already exist.
  player.presenter = &root.AddComponent<PlayerPresenter>();
  player.movement = &root.AddComponent<PlayerMovement>();
  player.tank = &root.AddComponent<PlayerHydrogen>();
  player.interactions = &root.AddComponent<PlayerWaterInteractions>();
  player.viewer = &root.AddComponent<PlayerViewer>();
  player.events = &root.AddComponent<PlayerEvents>();
  player.targetSetter = &root.AddComponent<TargetSetter>();
  auto& inventory = root.AddComponent<PlayerInventory>();
  player.inventory = &inventory;

  PlayerMovement& movement = *player.movement;
  movement._angleTreshold = settings._angleTreshold;
  movement._movementSpeed = settings._movementSpeed;
  movement._weightMultiplier = settings._weightMultiplier;
  movement._turboSpeedMultiplier = settings._turboSpeedMultiplier;
  movement._rotateToDefaultOnAim = settings._rotateToDefaultOnAim;
  movement._rotationSpeed = settings._rotationSpeed;
  movement._defaultRotationSpeed = settings._defaultRotationSpeed;
  movement._defaultRotation = settings._defaultRotation;
  engine::Ref<PlayerInventory> bag = &inventory;
  // The movement gets the load through a callback, so it reads the current fraction whenever it
  // asks. If the inventory is gone the answer is 0, meaning no load.
  movement._weightFraction = [bag] { return bag ? bag->WeightFraction() : 0.0f; };

  PlayerHydrogen& tank = *player.tank;
  tank._usageAmount = level._oxygen._usageAmount;
  tank._turboUsageMultiplier = level._oxygen._turboUsageMultiplier;
  tank._depthMultiplier = level._oxygen._depthMultiplier;
  tank._descendingCost = level._oxygen._descendingCost;
  // The same level that placed the root above, so the tank and the starting position agree on
  // where the surface is.
  tank._surfaceLevel = level._surfaceLevel;

  PlayerViewer& viewer = *player.viewer;
  viewer._movement = &movement;
  viewer._waterInteractions = player.interactions;
  viewer._bubbles = &bubbles;
  // Three separate rigs on the one model object, so the viewer has its own handle for hands, other
  // actions and knife.
  viewer._handsRig = &model.AddComponent<engine::Rig>();
  viewer._doingSomethingRig = &model.AddComponent<engine::Rig>();
  viewer._knifeRig = &model.AddComponent<engine::Rig>();
  viewer._graphicsParrent = &look;
  viewer._movementMultiplier = settings._flipperSwing;
  viewer._rightLegTarget = &rightLeg;
  viewer._leftLegTarget = &leftLeg;
  // Takes the whole model object rather than a single sprite, since the figure is made of many
  // parts.
  viewer._meshRenderer = &model;
  viewer._right = &rightHand;
  viewer._left = &leftHand;

  engine::Ref<engine::ParticleSystem> wakeRef = &wake;
  // The turbo event carries whether the diver is being pushed: true starts the wake, false stops
  // it. The wake's reference serves both as the owner of the binding and as the object it drives.
  movement._movementEvents._onSwitchTurbo.Bind(wakeRef, [wakeRef](bool pushing) {
    pushing ? wakeRef->Play() : wakeRef->Stop();
  }).Release();

  player.interactions->_movement = &movement;
  player.knife->_movement = &movement;
  engine::Ref<Knife> knifeRef = player.knife;
  // The interactions reach the knife only through this callback, so a use after the knife is gone
  // does nothing.
  player.interactions->_knife = [knifeRef] {
    if (knifeRef) knifeRef->Attack();
  };
  player.interactions->_viewer = &viewer;
  player.targetSetter->_aimigFOV = level._camera._aimingFieldOfView;

  // The presenter is linked to the parts set up above, and shares the model transform with the
  // viewer. The scene passes it on when it builds the fish.
  PlayerPresenter& presenter = *player.presenter;
  presenter._graphicsParent = &look;
  presenter._playerMovement = &movement;
  presenter._playerInventory = &inventory;
  presenter._playerViewer = &viewer;
  presenter._playerHydrogen = &tank;
  presenter._playerWaterInteractions = player.interactions;

  // The hint floats upright over the diver's head, whatever way the body points.
  GameObject& hint = engine::CreateGameObject("UseHint");
  auto& hintSprite = hint.AddComponent<engine::SpriteRenderer>();
  hintSprite.sprite = "dive_hand";
  hintSprite.size = {0.55f, 0.55f};
  hintSprite.sortingOrder = kPlayerOrder + 10;
  auto& snap = hint.AddComponent<PositionSnaper>();
  // The hint has no parent, so it does not inherit the body's rotation. It follows the root's
  // position instead, 1.25 units higher, with the root also as the fallback target.
  snap._target = &root.transform();
  snap._default = &root.transform();
  snap._offset = {0.0f, 1.25f, -0.1f};
  player.interactions->_hint = &hint;
  // Starts hidden. The returned struct does not include the hint, so the interactions' pointer set
  // just above is the link through which it can be shown.
  hint.SetActive(false);
  return player;
}

}  // namespace game
