/*
 * Runs a live fish from set-up to removal. SetFish copies the loot list and adds the named parts,
 * and must come before Start, which registers the fish and makes its sprite. Update freezes the
 * fish off screen and turns its model, while harpoon, catch, escape, sighting and death events are
 * passed on to the parts in their listed order. After death, loot comes out all at once on a timer
 * or, for a knife fish, one item per hold; both ways end in ShrinkAway.
 */
#include "dive/FishPresenter.h"

#include "dive/AliveFishManager.h"
#include "dive/Fish.h"
#include "dive/FishMovement.h"
#include "dive/FishPart.h"
#include "dive/FishSounds.h"
#include "dive/HarpoonSpear.h"
#include "dive/PlayerHarpoon.h"
#include "dive/PlayerPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {

constexpr float kMaxPitch = 60.0f;
constexpr float kPitchSpeed = 315.0f;     // degrees per second
constexpr float kLootDelay = 0.7f;        // seconds between death and the loot of a plain fish
constexpr float kShrinkTime = 0.5f;
constexpr float kButcheringTime = 1.0f;   // seconds of one cut
constexpr float kSpriteSize = 1.25f;      // world units of a scale-1 fish
constexpr int kFishOrder = 6;
constexpr float kDefaultSpearReach = 40.0f;

// Compares without tolerance, so even a slight turn made by other code is noticed.
bool SameBits(engine::Quaternion a, engine::Quaternion b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

void FishPresenter::SetFish(const Fish& fish) {
  _fish = &fish;
  _rigidbody = GetComponent<engine::Rigidbody2D>();
  _collider = GetComponent<engine::CapsuleCollider2D>();
  if (_collider) {
    _collider->SetSize(fish._fishMovement._colliderSize);
    _collider->SetDirection(engine::CapsuleDirection2D::Horizontal);
  }
  // The fish works through its own copy of the list, since releasing loot removes entries and the
  // catalogue fish must stay as it is.
  _loot.assign(fish._fishInfo._loot.begin(), fish._fishInfo._loot.end());
  _waitTime = kButcheringTime;
  std::set<std::string> added;
  for (const std::string& name : fish._fishInfo._additionComponents) {
    // A repeated name is skipped, so the first mention decides the part's place in the hook order.
    if (!added.insert(name).second) continue;
    FishPart* part = FishPart::AddByName(name, gameObject());
    if (!part) {
      engine::Log::Warning("fish " + fish.Name() + ": no part called " + name);
      continue;
    }
    _fishParts.push_back(part);
  }
  // The parts are handed the catalogue entry itself, which therefore has to outlive them.
  const Fish* entry = _fish;
  for (FishPart* part : _fishParts) part->SetUp(this, [entry] { return entry; });
  _movement = Part<FishMovement>();
  ShowMarker();
}

void FishPresenter::ShowMarker() {
  if (_marker) {
    // Marks only living aggressive fish, so the marker goes out at death.
    _marker->SetActive(!_dead && _fish && _fish->_fishInfo._behaviour == Fish::Behaviour::Aggresive);
  }
}

void FishPresenter::OnEnable() {
  WaterHoldInteractable::OnEnable();
  // Runs after the base class, so the decision made here is the last word on the marker.
  ShowMarker();
}

void FishPresenter::OnDisable() {
  WaterHoldInteractable::OnDisable();
  ShowMarker();
}

void FishPresenter::Start() {
  if (!_registered) {
    _registered = true;
    // Registering is also how the fish gets its player; SpearReach and GunPosition use their
    // fallbacks while there is none.
    _player = AliveFishManager::AddFish(*this);
  }
  if (!_graphics) CreateGraphics();
}

void FishPresenter::OnDestroy() {
  AliveFishManager::RemoveFish(*this);
  WaterHoldInteractable::OnDestroy();
}

void FishPresenter::CreateGraphics() {
  if (!_fish) return;
  engine::GameObject& graphics = engine::CreateGameObject("graphics", &transform());
  auto& renderer = graphics.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = _fish->_fishView._prefab.empty() ? _fish->Image() : _fish->_fishView._prefab;
  // A scale of 2 gives a sprite 2.5 units wide and high.
  const float size = kSpriteSize * _fish->_fishView._scale;
  renderer.size = {size, size};
  renderer.sortingOrder = kFishOrder;
  _graphics = &graphics;
  _renderer = &renderer;
  for (FishPart* part : _fishParts) part->OnGraphicsCreated(_renderer);
}

engine::Transform* FishPresenter::Graphics() const { return _graphics ? &_graphics->transform() : nullptr; }

float FishPresenter::NeededForce() const { return _fish ? _fish->NeededForce() : 0.0f; }

float FishPresenter::SpearReach() const {
  const HarpoonSpear* spear = _player ? _player->GetHarpoonSpear() : nullptr;
  return spear ? spear->_maxDistance : kDefaultSpearReach;
}

engine::Vector2 FishPresenter::GunPosition() const {
  const PlayerHarpoon* gun = _player ? _player->GetPlayerHarpoon() : nullptr;
  const engine::Transform* at = gun && gun->FiringPoint() ? gun->FiringPoint() : nullptr;
  // Falls back from the firing point to the player and then to the fish itself, so callers get a
  // usable point in each case.
  const engine::Vector3 p = at ? at->position() : _player ? _player->transform().position() : transform().position();
  return {p.x, p.y};
}

bool FishPresenter::KnifeNeeded() const { return _fish && _fish->_fishInfo._knifeNeeded; }

void FishPresenter::Update() {
  if (!_renderer) return;
  const bool visible = _renderer->isVisible();
  if (visible != _prevVisible) SwitchVisibility(visible);
  if (visible) RotateSelf(engine::Time::deltaTime());
}

// Only the parts and physics are switched. The presenter stays enabled, because its own Update has
// to notice when the fish comes back into view.
void FishPresenter::SwitchVisibility(bool visible) {
  _prevVisible = visible;
  // An off-screen fish is frozen: no parts, no collider, no physics.
  for (FishPart* part : _fishParts) part->SetEnabled(visible);
  if (_collider) _collider->SetEnabled(visible);
  if (_rigidbody && !_dead) _rigidbody->SetSimulated(visible);
}

void FishPresenter::RotateSelf(float dt) {
  if (!_graphics || !_fish) return;
  const engine::Vector3 weights = _fish->_fishView._rotationMultiplier;
  float pitch = 0.0f;
  // A purely vertical heading leaves the pitch at 0, not 90. Direction (3, -4) gives about -53
  // degrees, while (1, 3) gives about 72 and is cut to 60; with the default x weight of 0 the
  // model stays level.
  if (Direction.x != 0.0f && Direction.y != 0.0f) {
    pitch = std::atan2(std::abs(Direction.y), std::abs(Direction.x)) * 57.29578f;
    if (Direction.y < 0.0f) pitch = -pitch;
  }
  pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch) * weights.x;
  const float step = kPitchSpeed * dt;
  // Limits the turn per frame: at 0.02 seconds the step is 6.3 degrees, so going from 0 to 60
  // takes ten frames.
  _pitch += std::clamp(pitch - _pitch, -step, step);
  // The emoji faces left; facing right mirrors it, and the nose tilts towards the heading.
  const bool right = Direction.x >= 0.0f;
  if (_renderer) _renderer->flipX = right && weights.y != 0.0f;
  // Swimming straight, the turn stays what it was: rebuilding it would only dirty the
  // model's transforms again. Anyone else turning the model gets it set back.
  engine::Transform& model = _graphics->transform();
  // Mirroring the sprite does not mirror its rotation, so the same climb needs opposite roll signs
  // for the two facings.
  const float roll = right ? _pitch : -_pitch;
  if (roll == _shownRoll && SameBits(model.localRotation(), _shownRotation)) return;
  model.SetLocalEulerAngles({0.0f, 0.0f, roll});
  _shownRoll = roll;
  // Read back from the transform instead of computed, so that rounding in the conversion cannot
  // make the exact comparison fail each frame.
  _shownRotation = model.localRotation();
}

void FishPresenter::OnHarpoonTouched(bool harpooned) {
  for (FishPart* part : _fishParts) part->OnHarpoonTouched(harpooned);
}

void FishPresenter::OnCatched() {
  for (FishPart* part : _fishParts) part->OnCatched();
}

void FishPresenter::OnEscape() {
  for (FishPart* part : _fishParts) part->OnEscape();
}

void FishPresenter::OnPlayerSeen() {
  for (FishPart* part : _fishParts) part->OnPlayerSeen();
}

void FishPresenter::Die() {
  if (_dead) return;
  // Set before anything else, so that ShowMarker hides the marker and the parts already see Dead()
  // in their OnDeath.
  _dead = true;
  ShowMarker();
  // The movement part no longer writes velocity for a dead fish, so the last swimming speed would
  // otherwise remain.
  if (_rigidbody) _rigidbody->SetVelocity({});
  FishSounds::PlayDeathSound();
  for (FishPart* part : _fishParts) part->OnDeath();
  engine::Ref<FishPresenter> self(this);
  if (KnifeNeeded()) {
    // The carcass becomes a place to hold still and cut; the player may now swim into it.
    if (_collider) {
      // Doubles both sides: 0.8 by 0.6 becomes 1.6 by 1.2.
      _collider->SetSize(_collider->size() * 2.0f);
      _collider->SetIsTrigger(true);
      _collider->SetEnabled(false);
      engine::Tweens::DelayedCall(0.1f, [self] {
        if (self && self->_collider) self->_collider->SetEnabled(true);
      }, true);
    }
    // No timer is started here: the loot stays in _loot until InteractAction takes it out.
    return;
  }
  // The fish may be destroyed during the delay, hence the Ref. Each release removes one entry, so
  // the loop ends with an empty list.
  engine::Tweens::DelayedCall(kLootDelay, [self] {
    if (!self) return;
    while (!self->_loot.empty()) self->ReleaseNextLoot();
    self->ShrinkAway();
  }, true);
}

// A list of three items takes three cuts, and the third also removes the carcass. Clearing
// _interactable keeps it from being used again while it shrinks.
void FishPresenter::InteractAction() {
  ReleaseNextLoot();
  if (_loot.empty()) {
    _interactable = false;
    ShrinkAway();
  }
}

void FishPresenter::OnStartInteraction() { FishSounds::PlayButcheringSound(); }

void FishPresenter::OnStopInteraction() { FishSounds::Stop(); }

void FishPresenter::ReleaseNextLoot() {
  if (_loot.empty()) return;
  const Ingredient* item = _loot.front();
  // Removed before the event goes out, so a handler that leads to another release does not get the
  // same item again.
  _loot.pop_front();
  const engine::Vector3 p = transform().position();
  // The sideways scatter is in whole units, the vertical one a fraction of up to 0.3.
  const engine::Vector2 at{p.x + static_cast<float>(engine::Random::Range(-1, 1)),
                           p.y + engine::Random::Range(-0.3f, 0.3f)};
  if (item) OnLootReleasedStatic.Invoke(*item, 1, at);
}

void FishPresenter::ShrinkAway() {
  engine::Tweens::Scale(transform(), 0.0f, kShrinkTime);
  // Destruction waits as long as the tween runs, so the fish is gone once it has shrunk to
  // nothing.
  engine::Destroy(gameObject(), kShrinkTime);
}

}  // namespace game
