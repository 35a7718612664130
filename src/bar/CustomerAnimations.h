#pragma once

#include "bar/BarInterractionPlaces.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Animator.h"
#include "engine/media/Rig.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class BarCustomer;

/// A guest's visible reactions: the walk and sit poses, a random look, eating with both
/// hands, the happy or angry face with a line of text when leaving, the patience bar.
class CustomerAnimations : public engine::Behaviour {
 public:
  /// At spawn: turned for walking, walking, one random look shown, hands resting.
  void SetUp(BarInterractionPlaces::Line line);
  /// Faces the counter and sits.
  void RotateToTable();
  /// Bites in turn with both hands, for ever.
  void StartEating();
  /// Back on its feet, turned to walk out.
  void PlayIdle();
  /// Shows the leave reaction: the face of the leave result and a line of text.
  void OnLeave();
  /// Fills the patience bar over the last ten seconds of a limited wait.
  void StartLeaveSlider();
  void StopLeaveSlider();

  void Awake() override;

  engine::Ref<BarCustomer> _customer;
  engine::Ref<engine::Rig> _rig;
  engine::Ref<engine::Transform> _leftTarget;
  engine::Ref<engine::Transform> _rightTarget;
  engine::Ref<engine::Transform> _mouthTarget;
  /// Alternative looks; one is shown.
  std::vector<engine::Ref<engine::GameObject>> _skins;
  /// The animator's float parameter for movement.
  std::string _animationName = "Speed";
  /// The patience bar, filled along its x scale.
  engine::Ref<engine::Transform> _sliderImage;
  engine::Ref<engine::Transform> _graphics;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SpriteRenderer> _emoji;
  engine::Ref<engine::Text> _emojiText;
  /// Sprite names of the two faces.
  std::string _happy;
  std::string _sad;
  BarInterractionPlaces::Line _line = BarInterractionPlaces::Line::Front;

 private:
  void SetMovement(float value);
  void Turn(float degrees);

  engine::Sequence _eating;
  engine::Sequence _reaction;
  engine::Sequence _slider;
};

}  // namespace game
