#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

#include <optional>

namespace game {

/// The rising sound of the hold buttons; one per scene, registered when created. The
/// static calls do nothing without an instance.
class HoldButtonsSounds : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> _audioSource;
  std::optional<engine::AudioClip> _clip;

  /// Plays the clip from `t` (0..1) of its length, so a resumed hold resumes the sound.
  static void OnPress(float t);
  static void OnPointerUp();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
