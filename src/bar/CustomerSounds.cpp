/*
 * Plays a guest's clips through one audio source; without a source both calls do nothing.
 */
#include "bar/CustomerSounds.h"

#include "engine/core/Random.h"

namespace game {

void CustomerSounds::PlayerEatSound() {
  if (!_source) return;
  // A missing food-got clip does not hold back the eating clip.
  if (_onFoodGot) _source->PlayOneShot(*_onFoodGot);
  if (!_eatSounds.empty()) {
    _source->PlayOneShot(_eatSounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_eatSounds.size())))]);
  }
}

void CustomerSounds::PlayAngrySound() {
  if (!_source) return;
  for (const SkinSound& entry : _angrySounds) {
    if (entry._skin && entry._skin->activeSelf()) {
      _source->PlayOneShot(entry._sound);
      return;
    }
  }
}

}  // namespace game
