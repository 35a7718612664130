#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

#include <vector>

namespace game {

/// The sounds all fish share, played from one source; one per dive, registered while it
/// exists. The static calls do nothing without an instance.
class FishSounds : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> _source;
  /// A fish dying, by any weapon.
  std::vector<engine::AudioClip> _deathSounds;
  /// A fish cut by the knife.
  std::vector<engine::AudioClip> _knifeSounds;
  /// The spear glancing off a fish it cannot hold.
  std::vector<engine::AudioClip> _harpoonSounds;
  /// A carcass being cut up, for as long as the hold lasts.
  std::vector<engine::AudioClip> _butcheringSounds;

  static void PlayDeathSound();
  static void PlayKnifeHurtSound();
  static void PlayHarpoonBounceSound();
  static void PlayButcheringSound();
  /// Silences the shared source (a cut broken off or finished).
  static void Stop();
  /// One clip of `clips`, picked at random, as a one-shot.
  void Play(const std::vector<engine::AudioClip>& clips);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
