/*
 * Turns each spear state into sound, with short clips on one source and the reel loop on another,
 * so stopping the reel on Idle leaves the one-shots alone.
 */
#include "dive/PlayerSounds.h"

#include "engine/media/AudioSource.h"

namespace game {

void PlayerSounds::OnStateChange(SpearState state) {
  switch (state) {
    case SpearState::Idle:
      if (_reelSource) _reelSource->Stop();
      PlayOnce(_harpoonReturn);
      break;
    case SpearState::Fired:
      PlayOnce(_harpoonFire);
      break;
    case SpearState::Returning:
    case SpearState::Floating:
      Reel();
      break;
    case SpearState::Stuck:
      // Winding is requested here too, so the reel runs whichever state came before.
      Reel();
      PlayOnce(_harpoonStuck);
      break;
  }
}

void PlayerSounds::PlayOnce(const std::optional<engine::AudioClip>& clip) {
  // An unset source or clip simply means silence.
  if (_playerSounds && clip) _playerSounds->PlayOneShot(*clip);
}

void PlayerSounds::Reel() {
  // The loop runs on through Floating, Stuck and Returning without starting over.
  if (_reelSource && !_reelSource->isClipPlaying()) _reelSource->Play();
}

}  // namespace game
