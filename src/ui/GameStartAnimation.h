#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

/// The dive-start cut scene: the boat moves over the chosen spawn point, the picture
/// fades in from black and the player dives from the boat along a Bezier curve, turning
/// from the dive pose to upright; then control goes to the player.
class GameStartAnimation : public engine::Behaviour {
 public:
  /// The spawn point of the next dive (index into `_startingPoints`); scene travel sets it.
  static int SpawnPoint;
  /// A uniform spawn point 0..3.
  static int GetRandomSpawnPoint();

  /// Seconds of the fade from black.
  float _animationDelay = 1.0f;
  /// Seconds of the dive along the curve.
  float _animationTime = 3.0f;
  /// x offsets of the spawn points from the boat's authored place.
  std::vector<float> _startingPoints{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Image> _fade;
  engine::Vector3 _defaultRotation{0.0f, 0.0f, 0.0f};
  engine::Vector3 _divedRotation{0.0f, 0.0f, 160.0f};
  /// Progress along the curve over the normalised time of the dive.
  engine::AnimationCurve _speed = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  engine::Ref<engine::Transform> _player;
  engine::Ref<engine::Transform> _boat;
  /// The Bezier points of the dive, before the spawn offset.
  engine::Vector3 _start;
  engine::Vector3 _p1;
  engine::Vector3 _p2;
  engine::Vector3 _end;
  engine::Event<> _onAnimationStarted;
  engine::Event<> _onCutSceneStarted;
  engine::Event<> _onCutSceneEnded;
  /// The camera's temporary anchor while the picture fades in, then null when it goes.
  engine::Event<engine::Transform*> _onCameraAnchor;

  /// The cubic Bezier through the four points at `t`.
  engine::Vector3 Bezier(float t) const;
  /// The x offset of the current spawn point (the first one when out of range).
  float SpawnOffset() const;
  bool Playing() const { return _playing; }

  void Start() override;

 private:
  engine::Routine Play();

  bool _playing = false;
};

}  // namespace game
