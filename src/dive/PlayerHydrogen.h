#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

/// The player's oxygen tank: drains every frame, faster with turbo while moving and
/// below the suit's rated depth (plus a cost for sinking there); refilled by barrels;
/// raises the end event once when it runs dry, again only after a revive. Amounts are
/// in AirTank stat units, depth is |surface - y| in world units.
class PlayerHydrogen : public engine::Behaviour {
 public:
  /// Base consumption per second.
  float _usageAmount = 0.5f;
  /// Factor while turbo is on and the body moves.
  float _turboUsageMultiplier = 2.0f;
  /// Factor below the rated depth.
  float _depthMultiplier = 2.0f;
  /// Extra use per unit of downward speed per second below the rated depth.
  float _descendingCost = 3.0f;
  /// World y of the water surface.
  float _surfaceLevel = 8.0f;
  engine::Event<float> _onHydrogenChange;
  engine::Event<> _onHydrogenEnded;
  /// Turbo as the tank sees it (set together with the movement's turbo).
  bool Turbo = false;

  float HydrogenAmount() const { return _hydrogenAmount; }
  /// Stores the amount cut to 0..MaxAmount; reaching 0 raises the end event once; always
  /// raises the change event.
  void SetHydrogenAmount(float amount);
  /// The AirTank stat's current value.
  float MaxAmount() const;
  float MaxDepthReached() const { return _maxDepthReached; }
  bool HydrogenEnded() const { return _hydrogenEnded; }
  /// The consumption per second right now (depth and turbo applied, descent cost not).
  float UsageAmount() const;
  /// Replaces the base consumption.
  void SetUsageAmount(float perSecond) { _usageAmount = perSecond; }
  /// The player's depth now.
  float Depth() const;

  /// Ignored for negative amounts.
  void RemoveHydrogen(float amount);
  /// Ignored for negative amounts; never above MaxAmount.
  void AddHydrogen(float amount);
  /// Clears the end flag and adds 40 % of MaxAmount.
  void Revive();

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Rigidbody2D> _rigidbody;
  float _hydrogenAmount = 100.0f;
  float _maxDepthReached = 0.0f;
  bool _hydrogenEnded = false;
};

}  // namespace game
