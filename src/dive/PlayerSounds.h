#pragma once

#include "dive/SpearState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <optional>

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

/// The harpoon's sounds: the shot, the spear hitting a fish, the reel winding while the
/// line is out and coming back, and the spear clicking home.
class PlayerSounds : public engine::Behaviour {
 public:
  std::optional<engine::AudioClip> _harpoonFire;
  std::optional<engine::AudioClip> _harpoonReturn;
  std::optional<engine::AudioClip> _harpoonStuck;
  /// One-shot source.
  engine::Ref<engine::AudioSource> _playerSounds;
  /// Looping source with the reel's clip.
  engine::Ref<engine::AudioSource> _reelSource;

  void OnStateChange(SpearState state);

 private:
  void PlayOnce(const std::optional<engine::AudioClip>& clip);
  void Reel();
};

}  // namespace game
