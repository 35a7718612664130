#include "dive/Shark.h"

#include "dive/FishHealth.h"
#include "dive/FishMovement.h"
#include "dive/FishPresenter.h"
#include "dive/HarpoonSpear.h"
#include "dive/PlayerPresenter.h"
#include "dive/SharkChargeArrow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

namespace game {

namespace {

// Seconds after the ram before the shark swims on its own again.
constexpr float kRecoveryTime = 0.8f;
// Degrees per second the shark's body turns to its tilt, as fast as a fish's model turns.
constexpr float kTiltSpeed = 315.0f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

float Shark::RamStrength(float distance, float radius, float chargeMultiplier) {
  const float b = radius > 0.0f ? engine::Mathf::Clamp01(distance / radius) : 1.0f;
  return engine::Mathf::Lerp(0.5f * radius, 2.0f * radius, b) * chargeMultiplier;
}

engine::Vector2 Shark::Position() const { return Flat(transform().position()); }

engine::Vector2 Shark::ToPlayer() const {
  const PlayerPresenter* player = Presenter() ? Presenter()->Player() : nullptr;
  return player ? Flat(player->transform().position()) - Position() : engine::Vector2::zero;
}

void Shark::Update() {
  if (!Presenter() || !Presenter()->Player()) return;
  const engine::Vector2 toPlayer = ToPlayer();
  if (!_attacking && !Dead() && !_stuck && toPlayer.magnitude() <= _radius) _attack = StartCoroutine(AttackRoutine());
  if (_canRotate && !_stuck && toPlayer != engine::Vector2::zero) Presenter()->Direction = toPlayer;
}

engine::Routine Shark::AttackRoutine() {
  _attacking = true;
  _canRotate = true;
  SetCanMove(false);
  // It holds still to wind up instead of gliding on from its chase.
  if (engine::Rigidbody2D* body = Presenter()->Rigidbody()) body->SetVelocity({});
  _onAttackStart.Invoke();
  ShowWarning(true);
  if (_arrow) {
    engine::Ref<SharkChargeArrow> arrow = _arrow;
    _charge = engine::Tweens::Float(0.0f, 1.0f, _chargeTime, [arrow](float fill) {
      if (arrow) arrow->SetFill(fill);
    }).SetEase(engine::Ease::Linear);
  }
  co_await engine::WaitForSeconds(_chargeTime * _rotateTime);

  const engine::Vector2 aim = ToPlayer();
  _canRotate = false;
  co_await engine::WaitForSeconds(_chargeTime * (1.0f - _rotateTime));

  _onAttack.Invoke();
  _canStuck = true;
  if (engine::Rigidbody2D* body = Presenter()->Rigidbody()) {
    const float strength = RamStrength(ToPlayer().magnitude(), _radius, _chargeMultiplier);
    body->AddForce(aim.normalized() * (strength * body->mass()), engine::ForceMode2D::Impulse);
  }
  if (aim != engine::Vector2::zero) Presenter()->Direction = aim;
  ShowWarning(false);
  co_await engine::WaitForSeconds(kRecoveryTime);

  // A shark stuck in the rock stays put until it works itself free.
  if (!_stuck) SetCanMove(true);
  _attacking = false;
}

void Shark::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (Dead() || !collision.gameObject) return;
  engine::GameObject& other = *collision.gameObject;
  if (FishHealth* health = other.GetComponent<FishHealth>()) health->TakeDamage(_fishDamage);
  if (_canStuck && !other.GetComponent<PlayerPresenter>() && !other.GetComponent<HarpoonSpear>()) GetStuck();
}

void Shark::GetStuck() {
  _canStuck = false;
  SetCanMove(false);
  _stuck = true;
  const int generation = ++_stuckGeneration;
  engine::Ref<Shark> self(this);
  const float seconds = std::round(_stuckTime * 1000.0f) / 1000.0f;
  engine::Tweens::DelayedCall(seconds, [self, generation] {
    if (!self || self->_stuckGeneration != generation || self->Dead()) return;
    self->SetCanMove(true);
    self->_stuck = false;
  }, true);
}

void Shark::SetCanMove(bool value) {
  if (FishMovement* movement = Presenter() ? Presenter()->Movement() : nullptr) movement->SetCanMove(value);
}

void Shark::ShowWarning(bool shown) {
  if (!_arrow) return;
  if (engine::Transform* warning = _arrow->transform().parent()) warning->gameObject().SetActive(shown);
  if (!shown) {
    _charge.Kill();
    _arrow->SetFill(0.0f);
  }
}

void Shark::OnGraphicsCreated(engine::SpriteRenderer* /*renderer*/) {
  ShowWarning(false);
  engine::Transform* warning = _arrow ? _arrow->transform().parent() : nullptr;
  if (warning && Presenter() && Presenter()->Graphics()) warning->SetParent(Presenter()->Graphics(), false);
  // Everything the fish shows moves onto one child, which cancels the body's tilt.
  engine::GameObject& look = engine::CreateGameObject("Look", &transform());
  std::vector<engine::Transform*> shown;
  for (const auto& child : gameObject().children())
    if (child.get() != &look && child->IsAlive()) shown.push_back(&child->transform());
  for (engine::Transform* child : shown) child->SetParent(&look.transform(), false);
  _look = &look.transform();
}

void Shark::LateUpdate() { TiltCollider(engine::Time::deltaTime()); }

float Shark::TiltOf(engine::Vector2 heading) {
  if (heading == engine::Vector2::zero) return 0.0f;
  // The model is mirrored to face its side; the nose goes up or down from there.
  const float pitch = std::atan2(heading.y, std::abs(heading.x)) * engine::Mathf::Rad2Deg;
  return heading.x >= 0.0f ? pitch : -pitch;
}

void Shark::TiltCollider(float dt) {
  const engine::Transform* model = Presenter() ? Presenter()->Graphics() : nullptr;
  engine::Rigidbody2D* body = Presenter() ? Presenter()->Rigidbody() : nullptr;
  if (!model || !body || !_look) return;
  // The model's own roll is its tilt as the fish's look gives it (upright unless the
  // entry weights its pitch). While it winds up, rams and is stuck the shark points
  // along its aim instead, so the ram hits along its length.
  const float roll = engine::Mathf::DeltaAngle(0.0f, model->localEulerAngles().z);
  const float target = _attacking || _stuck ? TiltOf(Presenter()->Direction) : roll;
  const float tilt = engine::Mathf::MoveTowardsAngle(_tilt, target, kTiltSpeed * dt);
  if (tilt == _tilt && roll == _lookRoll) return;
  _tilt = tilt;
  _lookRoll = roll;
  body->SetRotation(tilt);
  // The look shows the body's tilt once: the model's own roll is taken back out.
  _look->SetLocalEulerAngles({0.0f, 0.0f, -roll});
}
void Shark::OnEnable() {
  // A far shark switched off mid-attack lost its routine; it starts over from idle.
  if (_attacking && !_attack.IsRunning()) {
    _attacking = false;
    _canRotate = false;
    ShowWarning(false);
    if (!_stuck) SetCanMove(true);
  }
}

void Shark::OnDeath() {
  StopAllCoroutines();
  _canRotate = false;
  ShowWarning(false);
}

}  // namespace game
