/*
 * Plays one knife swing as a tween sequence and turns contacts made during its cutting arc into
 * damage. Attack sets _attacking and the sequence's completion callback clears it, so swings
 * cannot overlap, while two callbacks inside the sequence switch the collider on and off around
 * the cut. A contact in that window goes through OnTriggerEnter2D to Cut, which deals the damage
 * and, on a kill, updates and saves the player's record.
 */
#include "dive/Knife.h"

#include "dive/DiveStats.h"
#include "dive/Fish.h"
#include "dive/FishHealth.h"
#include "dive/FishPresenter.h"
#include "dive/FishSounds.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

namespace game {

namespace {

// The swing: a short lift, then the cut, then a beat before the blade is put away.
constexpr float kLiftTime = 0.075f;
constexpr float kCutTime = 0.2f;
constexpr float kRestTime = 0.1f;
constexpr float kLiftPitch = 25.0f;
constexpr float kLiftRoll = 10.0f;
constexpr float kCutPitch = -115.0f;
constexpr float kCutRoll = 35.0f;

// The two sharks of the catalogue, counted on top of every knife kill.
bool IsShark(int id) { return id == 4 || id == 36; }

}  // namespace

// The cast drops the fraction: a stat of 12.9 deals 12.
int Knife::Damage() { return static_cast<int>(KnifeDamage()); }

void Knife::Start() {
  Show(false);
  SetColliderOn(false);
}

void Knife::Show(bool shown) {
  if (_graphicsPivot) _graphicsPivot->gameObject().SetActive(shown);
}

void Knife::SetColliderOn(bool on) {
  if (_collider) _collider->SetEnabled(on);
}

void Knife::Attack() {
  // Returning before _attacking is set matters when the pivot is missing: no sequence would run to
  // clear the flag again.
  if (_attacking || !_graphicsPivot) return;
  _attacking = true;
  Show(true);
  _knifeEvents._onAttackStart.Invoke();
  // Read once per swing, so turning midway changes neither the hand nor the arc; without _movement
  // the diver counts as facing right.
  const bool left = _movement && _movement->Side == PlayerMovement::FacingSide::Left;
  if (_leftHand) _leftHand->SetWeight(left ? 1.0f : 0.0f);
  if (_rightHand) _rightHand->SetWeight(left ? 0.0f : 1.0f);
  engine::Transform& pivot = *_graphicsPivot;
  pivot.SetLocalEulerAngles({});
  // Mirrors the roll: facing right it goes from 10 to -35, facing left from -10 to 35.
  const float side = left ? -1.0f : 1.0f;
  engine::Ref<Knife> self(this);
  _attackSequence = engine::Tweens::NewSequence();
  _attackSequence.Append(engine::Tweens::LocalRotate(pivot, {kLiftPitch, 0.0f, side * kLiftRoll}, kLiftTime))
      .AppendCallback([self] {
        if (self) self->SetColliderOn(true);
      })
      .Append(engine::Tweens::LocalRotate(pivot, {kCutPitch, 0.0f, -side * kCutRoll}, kCutTime))
      .AppendCallback([self] {
        if (self) self->SetColliderOn(false);
      })
      .AppendInterval(kRestTime)
      .OnComplete([self] {
        if (!self) return;
        if (self->_leftHand) self->_leftHand->SetWeight(0.0f);
        if (self->_rightHand) self->_rightHand->SetWeight(0.0f);
        self->Show(false);
        // _attacking is still true here, so a listener that calls Attack from this event is
        // ignored.
        self->_knifeEvents._onAttackEnd.Invoke();
        self->_attacking = false;
      });
}

void Knife::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !_collider || !_collider->enabled()) return;
  FishHealth* health = other->GetComponent<FishHealth>();
  // The health may sit on the fish's body while the collider touched belongs to a child object.
  if (!health && other->attachedRigidbody()) health = other->attachedRigidbody()->GetComponent<FishHealth>();
  if (health) Cut(*health);
}

void Knife::Cut(FishHealth& health) {
  FishPresenter* fish = health.Presenter();
  // Only the blow that kills counts: cutting a carcass again must not count it twice.
  const bool alive = fish && !fish->Dead();
  health.TakeDamage(Damage());
  FishSounds::PlayKnifeHurtSound();
  // A true alive also proves that fish is not null, which the shark test below relies on.
  if (!alive || health.CurrentHealth() > 0 || !PlayerData::Instance) return;
  auto& achievements = PlayerData::Instance->AchievementsData;
  if (!achievements) achievements.emplace();
  ++achievements->KilledWithKnife;
  if (fish->GetFish() && IsShark(fish->GetFish()->Id())) ++achievements->SharksKilled;
  PlayerDataSaver::Save();
}

}  // namespace game
