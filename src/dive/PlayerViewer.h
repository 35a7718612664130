#pragma once

#include "dive/PlayerMovement.h"
#include "dive/SpearState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Rig.h"
#include "engine/tween/Sequence.h"

namespace game {

class PlayerWaterInteractions;

/// The player's look: faces the steering side, kicks the flippers faster when swimming
/// or fighting a fish, bobs the hands while working on something, shows the harpoon
/// while aiming and breathes bubbles. The model is made of flat emoji sprites, so it
/// faces its side by mirroring the model root (x scale +1 right, -1 left) where a
/// solid model would turn 90 degrees about the vertical axis.
class PlayerViewer : public engine::Behaviour {
 public:
  engine::Ref<PlayerMovement> _movement;
  engine::Ref<PlayerWaterInteractions> _waterInteractions;
  engine::Ref<engine::ParticleSystem> _bubbles;
  engine::Ref<engine::Rig> _handsRig;
  engine::Ref<engine::Rig> _doingSomethingRig;
  engine::Ref<engine::Rig> _knifeRig;
  engine::Ref<engine::GameObject> _harpoon;
  engine::Ref<engine::Transform> _graphicsParrent;
  /// Flipper rates (radians of the kick per second): idle, swimming, with a fish on the spear.
  float _amplitude = 2.0f;
  float _swimmingAmplitude = 4.0f;
  float _catchingAmplitude = 6.0f;
  /// Local offset of a full flipper kick.
  engine::Vector3 _movementMultiplier{0.0f, 0.25f, 0.0f};
  engine::Ref<engine::Transform> _rightLegTarget;
  engine::Ref<engine::Transform> _leftLegTarget;
  engine::Ref<engine::GameObject> _meshRenderer;
  engine::Ref<engine::Transform> _right;
  engine::Ref<engine::Transform> _left;

  void OnJoysticMove(engine::Vector2 move);
  void OnStateChange(PlayerMovement::State state);
  void OnStateChange(SpearState state);
  bool IsRendering() const { return _meshRenderer && _meshRenderer->activeSelf(); }
  void SetIsRendering(bool value);
  /// The flipper rate the current state asks for.
  float FlipperRate() const;
  bool HandlingFish() const { return _handlingFish; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowHarpoon(bool shown);

  bool _handlingFish = false;
  float _flippersTime = 0.0f;
  engine::Sequence _bubbleSequence;
  engine::Vector3 _leftTargetStartPosition;
  engine::Vector3 _rightTargetStartPosition;
  engine::Vector3 _rightHandDefault;
  engine::Vector3 _leftHandDefault;
};

}  // namespace game
