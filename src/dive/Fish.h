#pragma once

#include "bar/Ingredient.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A catchable sea creature: an ingredient with the settings of the live fish of the
/// dive. Designer data, read-only once loaded.
class Fish : public Ingredient {
 public:
  /// Only Aggresive changes behaviour (it attacks and chases); Friendly and Neutral act alike.
  enum class Behaviour { Friendly = 0, Neutral = 1, Aggresive = 2 };

  struct FishInfo {
    int _maxHealth = 20;
    /// Harpoon force needed to land it.
    float _neededForce = 10;
    Behaviour _behaviour = Behaviour::Friendly;
    /// Sprite of the effect shown where it bites; empty for none.
    std::string _biteEffect;
    /// Fraction (0..1) of the tank's maximum a bite removes; 0 is harmless.
    float _damagePercent = 0;
    /// Its loot must be cut out with holds after death.
    bool _knifeNeeded = false;
    bool _canBeKilled = true;
    bool _canBeCaught = true;
    /// Names of the behaviour parts the live fish gets.
    std::vector<std::string> _additionComponents;
    /// What it yields, in order; catalogue entries, not owned.
    std::vector<const Ingredient*> _loot;

    /// Whether the live fish gets the part called `name`.
    bool HasPart(std::string_view name) const {
      return std::find(_additionComponents.begin(), _additionComponents.end(), name) != _additionComponents.end();
    }
  };

  struct FishView {
    /// Factor on the model's size.
    float _scale = 1;
    /// Sprite the live fish is drawn with.
    std::string _prefab;
    /// Weights of the model's pitch (x) and yaw (y) turning.
    engine::Vector3 _rotationMultiplier{0, 1, 0};
  };

  /// World units and units per second.
  struct FishMovement {
    engine::Vector2 _colliderSize{0.8f, 0.6f};
    float _defaultSpeed = 2;
    float _runningSpeed = 4;
    float _patrollingRadius = 6;
    float _runawayDistance = 3;
  };

  /// Where the dive's level layout places the fish, in metres below the surface.
  struct DepthRange {
    float _min = 0;
    float _max = 0;
  };

  float NeededForce() const { return _fishInfo._neededForce; }
  /// "fish_{id}", so a fish never shares a stock record with a plain ingredient.
  std::string SaveKey() const override;

  FishInfo _fishInfo;
  FishView _fishView;
  FishMovement _fishMovement;
  DepthRange _depth;
};

}  // namespace game
