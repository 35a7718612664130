#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Rig.h"
#include "engine/tween/Sequence.h"

#include <optional>

namespace game {

/// The cook at work: chops with the right hand, slides the fish aside, then works with
/// both hands, over and over while a dish cooks; the chopping sound loops meanwhile and
/// a bell rings when a dish is ready.
class CookAnimations : public engine::Behaviour {
 public:
  /// Rig on; the working loop starts again from the hands' rest.
  void StartCooking();
  /// Rig off, the loop stopped, the hands back at rest (also at start).
  void PlayerIdle();
  /// Loops the cooking sound.
  void StartCookingSounds();
  void StopCookingSounds();
  /// Plays the ready sound once.
  void OnReady();

  void Awake() override;
  void Start() override;

  engine::Ref<engine::Rig> _rig;
  engine::Ref<engine::Transform> _leftTarget;
  engine::Ref<engine::Transform> _rightTarget;
  engine::Ref<engine::AudioSource> _source;
  engine::Ref<engine::AudioSource> _onReadySource;
  std::optional<engine::AudioClip> _onReadySound;
  std::optional<engine::AudioClip> _cookingSound;

 private:
  engine::Sequence _cooking;
  engine::Vector3 _leftRest;
  engine::Vector3 _rightRest;
};

}  // namespace game
