/*
 * Computes each frame's drain and passes it, like refills and removals, through SetHydrogenAmount,
 * which bounds the amount and raises the events. Only Awake writes the amount directly, so the
 * initial fill raises none. Once the tank is empty Update does nothing, and draining resumes only
 * after something adds to it.
 */
#include "dive/PlayerHydrogen.h"

#include "dive/DiveStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kReviveShare = 0.4f;

}  // namespace

void PlayerHydrogen::Awake() {
  _rigidbody = GetComponent<engine::Rigidbody2D>();
  _hydrogenAmount = MaxAmount();
}

float PlayerHydrogen::MaxAmount() const { return TankCapacity(); }

float PlayerHydrogen::Depth() const { return std::abs(_surfaceLevel - transform().position().y); }

void PlayerHydrogen::SetHydrogenAmount(float amount) {
  _hydrogenAmount = std::min(amount, MaxAmount());
  if (_hydrogenAmount <= 0.0f) {
    _hydrogenAmount = 0.0f;
    // A plain refill leaves the flag set, so running dry again stays silent until Revive clears
    // it.
    if (!_hydrogenEnded) {
      _hydrogenEnded = true;
      _onHydrogenEnded.Invoke();
    }
  }
  _onHydrogenChange.Invoke(_hydrogenAmount);
}

void PlayerHydrogen::RemoveHydrogen(float amount) {
  if (amount < 0.0f) return;
  SetHydrogenAmount(_hydrogenAmount - amount);
}

void PlayerHydrogen::AddHydrogen(float amount) {
  if (amount < 0.0f) return;
  SetHydrogenAmount(_hydrogenAmount + amount);
}

void PlayerHydrogen::Revive() {
  _hydrogenEnded = false;
  AddHydrogen(MaxAmount() * kReviveShare);
}

float PlayerHydrogen::UsageAmount() const {
  // The multiplier already applies at exactly the rated depth, while the sinking cost in Update
  // needs a greater depth.
  const float rate = _usageAmount * (RatedDepth() > Depth() ? 1.0f : _depthMultiplier);
  const bool moving = _rigidbody && _rigidbody->velocity().sqrMagnitude() > 0.0f;
  return rate * (Turbo && moving ? _turboUsageMultiplier : 1.0f);
}

void PlayerHydrogen::Update() {
  if (_hydrogenAmount <= 0.0f) return;
  const float dt = engine::Time::deltaTime();
  const float depth = Depth();
  float amount = _hydrogenAmount - UsageAmount() * dt;
  _maxDepthReached = std::max(_maxDepthReached, depth);
  const float verticalSpeed = _rigidbody ? _rigidbody->velocity().y : 0.0f;
  // With the default fields, sinking at 2 units per second costs 3 * 2 = 6 per second on top of
  // the regular use.
  if (depth > RatedDepth() && verticalSpeed < 0.0f) amount -= dt * _descendingCost * std::abs(verticalSpeed);
  SetHydrogenAmount(amount);
}

}  // namespace game
