/*
 * Assembles the diver's harpoon out of game objects and wires it to the rest of the diver. A pivot
 * under the diver carries the gun's sprites, the muzzle, the sounds and the components that aim
 * and fire, while the spear, the two lines and the aim cone are separate objects outside the
 * diver's hierarchy. Control runs through events: the movement's state reaches the gun and the
 * cone, and the gun's spear state goes back to the movement and on to the look, the reel line and
 * the sounds. Parts are made before the components that point at them, and the events are bound
 * near the end.
 */
#include "scenes/DiveHarpoon.h"

#include "dive/DiveLayers.h"
#include "dive/GrapplingRopeDrawer.h"
#include "dive/HarpoonViewer.h"
#include "dive/PlayerSounds.h"
#include "dive/RangeViewer.h"
#include "dive/Rope.h"
#include "engine/audio/SoundBank.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/WorldSprite.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The layers count from these two: the cone draws at 14, the gun and the long rope at 15, the
// spear and the reel at 16, and the short reel line at 17. Moving one constant shifts everything
// derived from it.
constexpr int kGunOrder = 15;
constexpr int kSpearOrder = 16;
// World units from the shoulder to the muzzle.
constexpr float kMuzzleDistance = 0.9f;
// World units of the cone drawn while aiming: short enough that its arc stays on the screen.
constexpr float kRangeRadius = 4.0f;
// Steps along the arc, not points: 24 steps give 25 arc points, and the cone's tip at both ends
// makes 27.
constexpr int kRangeArcPoints = 24;
const Color kRopeColor{0.92f, 0.92f, 0.86f, 0.9f};

engine::SpriteRenderer& Sprite(const std::string& name, engine::Transform& parent, const std::string& sprite,
                               Vector3 position, Vector2 size, Color color, int order) {
  return WorldSprite(name, &parent, sprite, position, size, color, order);
}

// Both ends get the same width and colour, so the line neither tapers nor fades. The coordinate
// space is left at its default; a caller that wants local points has to switch it, as the aim cone
// does.
engine::LineRenderer& Line(GameObject& object, float width, Color color, int order) {
  auto& line = object.AddComponent<engine::LineRenderer>();
  line.startWidth = line.endWidth = width;
  line.startColor = line.endColor = color;
  line.sortingOrder = order;
  return line;
}

// The gun between the shoulder and the muzzle: barrel, grip and the reel under it. The
// viewer turns it over to the aimed side, so everything sits on its long axis' middle.
struct GunLook {
  // Parent of all the gun's sprites, so switching this one object shows or hides the whole gun.
  GameObject* gun = nullptr;
  // Used twice: the gun's viewer takes it as its cylinder, and the short line starts from it.
  engine::Transform* reel = nullptr;
};

GunLook BuildGunLook(engine::Transform& pivot) {
  GunLook look;
  GameObject& gun = engine::CreateGameObject("Gun", &pivot);
  // Halfway to the muzzle, 0.45 units up the pivot. The barrel is 0.9 + 0.1 = 1.0 long about that
  // middle, so it reaches 0.05 past each end of the muzzle distance.
  gun.transform().SetLocalPosition({0.0f, kMuzzleDistance * 0.5f, 0.0f});
  engine::Transform& self = gun.transform();
  Sprite("Grip", self, "dive_rounded", {0.0f, -0.2f, 0.0f}, {0.1f, 0.26f}, {0.2f, 0.22f, 0.26f, 1.0f}, kGunOrder);
  Sprite("Barrel", self, "dive_rounded", {}, {kMuzzleDistance + 0.1f, 0.12f}, {0.32f, 0.36f, 0.42f, 1.0f}, kGunOrder);
  Sprite("Band", self, "dive_rounded", {0.0f, 0.0f, 0.0f}, {0.18f, 0.15f}, {0.95f, 0.7f, 0.1f, 1.0f}, kGunOrder);
  look.reel = &Sprite("Reel", self, "dive_reel", {0.0f, -0.13f, 0.0f}, {0.26f, 0.26f}, Color::white, kGunOrder + 1)
                   .transform();
  look.gun = &gun;
  return look;
}

// The aim cone of one side around the pivot's up axis: two edges and the arc between them.
void BuildRange(const DiveHarpoon& harpoon, const DivePlayer& player) {
  // Made without a parent, so it doesn't inherit the pivot's turn; the viewer gets the rotator to
  // follow instead.
  GameObject& range = engine::CreateGameObject("AimRange");
  auto& viewer = range.AddComponent<RangeViewer>();
  viewer._player = harpoon.rotator;
  engine::LineRenderer& cone = Line(range, 0.06f, {0.75f, 0.95f, 1.0f, 0.5f}, kSpearOrder - 2);
  cone.useWorldSpace = false;
  // The aiming angle is in degrees and counts from the middle to one edge, so the cone is twice as
  // wide. With 60 the half is about 1.047 radians and the arc ends at x = -3.46 and 3.46, y = 2.
  const float half = harpoon.rotator->_aimingAngle * std::numbers::pi_v<float> / 180.0f;
  std::vector<Vector3> points{Vector3::zero};
  for (int i = 0; i <= kRangeArcPoints; ++i) {
    // Runs from -half at i = 0 through 0 at i = 12 to +half at i = 24. Sine goes to x and cosine
    // to y, which puts angle 0 on the up axis, where the muzzle lies.
    const float a = -half + 2.0f * half * static_cast<float>(i) / kRangeArcPoints;
    points.push_back({std::sin(a) * kRangeRadius, std::cos(a) * kRangeRadius, 0.0f});
  }
  // Back to the tip, which draws the second edge; the first came from the tip at the start of the
  // list.
  points.push_back(Vector3::zero);
  cone.SetPositions(points);
  range.SetActive(false);
  engine::Ref<RangeViewer> ref = &viewer;
  player.movement->_movementEvents._onStateChange.Bind(ref, &RangeViewer::OnStateChange).Release();
}

// Playback on awake is off, so a source stays silent until a component plays it, and the mixer
// group puts it under the volume of the game's sounds.
engine::AudioSource& Source(GameObject& object, bool loop) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.loop = loop;
  source.outputAudioMixerGroup = std::string(engine::AudioMixer::kSoundsGroup);
  return source;
}

}  // namespace

// Expects the diver's root, movement, viewer, presenter and interactions to be built already,
// since all of them are used without a null check.
DiveHarpoon BuildDiveHarpoon(const DivePlayer& player) {
  DiveHarpoon harpoon;
  GameObject& root = *player.root;
  root.SetLayer(DiveLayers::kDiver);
  // The spear starts out at the diver's own body; without this pair ignored, the two colliders
  // would push each other.
  engine::Physics2D::IgnoreLayerCollision(DiveLayers::kDiver, DiveLayers::kSpear);

  // The pivot sits at the diver's shoulder; the muzzle lies along its up axis.
  GameObject& pivot = engine::CreateGameObject("HarpoonPivot", &root.transform());
  pivot.transform().SetLocalPosition({0.0f, 0.2f, -0.05f});
  // Made first because the gun, its viewer, the aim cone and the joystick binding all take this
  // pointer.
  harpoon.rotator = &pivot.AddComponent<HarpoonRotator>();
  GameObject& muzzle = engine::CreateGameObject("FiringPoint", &pivot.transform());
  muzzle.transform().SetLocalPosition({0.0f, kMuzzleDistance, 0.0f});

  // No parent here: a spear under the pivot would swing with the aim and move with the diver
  // during its flight.
  GameObject& spearObject = engine::CreateGameObject("Spear");
  spearObject.SetLayer(DiveLayers::kSpear);
  auto& body = spearObject.AddComponent<engine::Rigidbody2D>();
  // Without gravity and with rotation frozen, physics neither sinks the spear nor spins it when it
  // hits something.
  body.SetGravityScale(0.0f);
  body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
  spearObject.AddComponent<engine::CircleCollider2D>().SetRadius(0.15f);
  auto& shaft = spearObject.AddComponent<engine::SpriteRenderer>();
  shaft.sprite = "dive_rounded";
  shaft.size = {0.08f, 0.9f};
  shaft.color = {0.75f, 0.78f, 0.82f, 1.0f};
  shaft.sortingOrder = kSpearOrder;
  harpoon.spear = &spearObject.AddComponent<HarpoonSpear>();
  harpoon.rotator->_harpoonSpear = harpoon.spear;

  harpoon.gun = &pivot.AddComponent<PlayerHarpoon>();
  harpoon.gun->_spear = harpoon.spear;
  harpoon.gun->_firingPoint = &muzzle.transform();
  harpoon.gun->_rotator = harpoon.rotator;

  const GunLook look = BuildGunLook(pivot.transform());
  auto& gunViewer = pivot.AddComponent<HarpoonViewer>();
  gunViewer._graphics = &look.gun->transform();
  gunViewer._rotator = harpoon.rotator;
  gunViewer._spear = harpoon.spear;
  gunViewer._cylinder = look.reel;
  // The diver's look shows and hides the gun with aiming and the fight.
  player.viewer->_harpoon = look.gun;

  // The line from the gun to the spear, wobbling out of the gun and pulling taut.
  GameObject& ropeObject = engine::CreateGameObject("Rope");
  Line(ropeObject, 0.035f, kRopeColor, kSpearOrder - 1);
  auto& drawer = ropeObject.AddComponent<GrapplingRopeDrawer>();
  drawer._harpoon = harpoon.spear;
  drawer._firingPosition = &muzzle.transform();
  // The short run of line off the reel to the muzzle while the spear is out.
  GameObject& reelLine = engine::CreateGameObject("ReelLine");
  Line(reelLine, 0.025f, kRopeColor, kGunOrder + 2);
  auto& rope = reelLine.AddComponent<Rope>();
  rope._start = look.reel;
  rope._end = &muzzle.transform();
  reelLine.SetActive(false);

  auto& sounds = pivot.AddComponent<PlayerSounds>();
  sounds._playerSounds = &Source(pivot, false);
  GameObject& reelSound = engine::CreateGameObject("ReelSound", &pivot.transform());
  engine::AudioSource& reelSource = Source(reelSound, true);
  const engine::SoundBank& bank = engine::SoundBank::Current();
  reelSource.SetClip(bank.Clip("harpoon_reel"));
  sounds._reelSource = &reelSource;
  sounds._harpoonFire = bank.Clip("harpoon_fire");
  sounds._harpoonReturn = bank.Clip("harpoon_return");
  sounds._harpoonStuck = bank.Clip("harpoon_stuck");

  // Needs the rotator set above. The aiming angle is read once here, so changing it later leaves
  // the drawn cone as it is.
  BuildRange(harpoon, player);

  player.presenter->_playerHarpoon = harpoon.gun;
  player.presenter->_harpoonSpear = harpoon.spear;

  engine::Ref<PlayerHarpoon> gun = harpoon.gun;
  engine::Ref<PlayerMovement> movement = player.movement;
  engine::Ref<PlayerViewer> viewer = player.viewer;
  // Movement and gun listen to each other: a movement state reaches the gun here, and the gun's
  // spear state returns to the movement in the next binding. A change to either handler has to
  // allow for the other.
  movement->_movementEvents._onStateChange.Bind(gun, &PlayerHarpoon::OnStateChange).Release();
  gun->_harpoonEvents._onStateChange.Bind(movement, [movement](SpearState state) { movement->OnStateChange(state); })
      .Release();
  gun->_harpoonEvents._onStateChange.Bind(viewer, [viewer](SpearState state) { viewer->OnStateChange(state); })
      .Release();
  engine::Ref<Rope> ropeRef = &rope;
  gun->_harpoonEvents._onStateChange.Bind(ropeRef, &Rope::OnStateChange).Release();
  engine::Ref<PlayerSounds> soundsRef = &sounds;
  gun->_harpoonEvents._onStateChange.Bind(soundsRef, &PlayerSounds::OnStateChange).Release();
  engine::Ref<HarpoonRotator> rotator = harpoon.rotator;
  player.interactions->_rotator.Bind(rotator, &HarpoonRotator::OnJoystickMove).Release();

  return harpoon;
}

}  // namespace game
