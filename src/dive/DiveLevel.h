#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The dive's level (data/levels/dive.json): the sea's shape, where things are, and the
/// scene values of the player, joystick, camera, oxygen and cut scene. World units;
/// x grows to the right, y upwards; depth is |surface - y|. Read-only once loaded.
struct DiveLevel {
  /// The side of an edge chain that is solid rock, drawn filled up to `_fillTo`.
  enum class FillSide { Below, Above, Left, Right };
  /// What the later dive features may put in an area.
  enum class AreaKind { OpenWater, Reef, Cave, Wreck };

  /// A collider chain (sea floor, walls) and the rock mass on one side of it.
  struct Chain {
    std::string _name;
    std::vector<engine::Vector2> _points;
    FillSide _fill = FillSide::Below;
    /// The x or y the filled rock reaches.
    float _fillTo = 0.0f;
    engine::Color _color;
  };
  /// A round boulder: collider and drawing.
  struct Rock {
    engine::Vector2 _position;
    float _radius = 1.0f;
    engine::Color _color;
  };
  /// A sprite without a collider (coral, weed, shells, distant rocks); z > 0 lies behind the play plane.
  struct Decoration {
    std::string _sprite;
    engine::Vector3 _position;
    float _size = 1.0f;
    engine::Color _tint = engine::Color::white;
  };
  /// A region the fish, loot, crates and submarines are placed in.
  struct Area {
    std::string _name;
    AreaKind _kind = AreaKind::OpenWater;
    engine::Rect _rect;
    bool _fish = false;
    bool _loot = false;
    bool _crates = false;
    bool _submarines = false;
    /// The depths the area spans.
    float MinDepth(float surface) const;
    float MaxDepth(float surface) const;
  };
  struct Barrel {
    engine::Vector2 _position;
    /// Share of the tank it refills.
    float _amount = 0.5f;
  };
  /// A sunken submarine resting on the floor.
  struct SubmarinePlace {
    /// Unique in the level; the player record keeps the unlocked ones by it.
    std::int32_t _id = 0;
    engine::Vector2 _position;
  };

  struct PlayerSettings {
    float _radius = 0.45f;
    /// 1/s: how fast the diver coasts to a stop without steering.
    float _drag = 1.5f;
    float _gravityScale = 0.0f;
    float _angleTreshold = 70.0f;
    engine::AnimationCurve _movementSpeed;
    engine::AnimationCurve _weightMultiplier;
    float _turboSpeedMultiplier = 1.6f;
    bool _rotateToDefaultOnAim = false;
    float _rotationSpeed = 8.0f;
    float _defaultRotationSpeed = 2.0f;
    float _defaultRotation = 0.0f;
    engine::Vector3 _flipperSwing{0.0f, 0.25f, 0.0f};
  };
  struct OxygenSettings {
    float _usageAmount = 0.5f;
    float _turboUsageMultiplier = 2.0f;
    float _depthMultiplier = 2.0f;
    float _descendingCost = 3.0f;
    float _holdTime = 2.5f;
  };
  struct JoystickSettings {
    bool _fixedUpdate = true;
    bool _fixed = false;
    float _updateStartPositionRadius = 0.0f;
    float _radius = 200.0f;
    float _maxRadius = 200.0f;
    float _maxStickDistance = 90.0f;
    bool _useTouchPosition = false;
    /// Canvas units of the base's rest place from the bottom-left corner.
    engine::Vector2 _basePosition{260.0f, 330.0f};
  };
  struct CameraSettings {
    engine::Vector3 _offset{0.0f, 1.0f, -12.0f};
    float _smoothTime = 0.3f;
    float _fieldOfView = 60.0f;
    float _aimingFieldOfView = 50.0f;
    bool _takeTargetX = true;
    bool _takeTargetY = true;
    bool _takeTargetZ = false;
  };
  struct CutSceneSettings {
    float _animationDelay = 1.0f;
    float _animationTime = 3.0f;
    std::vector<float> _startingPoints;
    engine::Vector3 _defaultRotation{0.0f, 0.0f, 0.0f};
    engine::Vector3 _divedRotation{0.0f, 0.0f, 160.0f};
    engine::AnimationCurve _speed;
    engine::Vector3 _start;
    engine::Vector3 _p1;
    engine::Vector3 _p2;
    engine::Vector3 _end;
    /// World units round each point where the diver enters the water that no fish is
    /// placed within, so nothing waits right under the boat.
    float _fishClearance = 0.0f;
  };
  /// Water colour by depth, from the surface down.
  struct Look {
    std::vector<std::pair<float, engine::Color>> _waterColors;
    engine::Color _skyColor;
    /// Drifting bubble and mote emitters per 100 units of depth.
    int _bubbleColumns = 6;
  };

  float _surfaceLevel = 8.0f;
  float _left = -60.0f;
  float _right = 60.0f;
  float _bottom = -300.0f;
  /// The boat's place at the surface over spawn point 0.
  engine::Vector2 _boat;
  /// The ladder's use area, relative to the boat.
  engine::Vector2 _ladder;
  std::vector<Chain> _chains;
  std::vector<Rock> _rocks;
  std::vector<Decoration> _decorations;
  std::vector<Area> _areas;
  std::vector<Barrel> _barrels;
  /// Where the crates stand, each inside an area that holds crates.
  std::vector<engine::Vector2> _crates;
  /// In scene order, each inside an area that holds submarines.
  std::vector<SubmarinePlace> _submarines;
  PlayerSettings _player;
  OxygenSettings _oxygen;
  JoystickSettings _joystick;
  CameraSettings _camera;
  CutSceneSettings _cutScene;
  Look _look;

  float DepthAt(float y) const;
  /// Where the diver comes into the water at each spawn point: the end of the cut
  /// scene's jump from the boat moved to that point.
  std::vector<engine::Vector2> EntryPoints() const;
};

}  // namespace game
