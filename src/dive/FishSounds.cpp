/*
 * Picks a random clip from one of four lists and plays it on a shared source. The static calls
 * reach the instance through a process-wide reference that Awake sets and OnDestroy clears.
 */
#include "dive/FishSounds.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"

namespace game {

namespace {

engine::Ref<FishSounds> gInstance;
const engine::ProcessWideReset gReset{[] { gInstance = nullptr; }};

}  // namespace

void FishSounds::Awake() { gInstance = this; }

void FishSounds::OnDestroy() {
  // If another instance's Awake has since taken over the reference, destroying this one must leave
  // it alone.
  if (gInstance == this) gInstance = nullptr;
}

void FishSounds::PlayDeathSound() {
  if (gInstance) gInstance->Play(gInstance->_deathSounds);
}

void FishSounds::PlayKnifeHurtSound() {
  if (gInstance) gInstance->Play(gInstance->_knifeSounds);
}

void FishSounds::PlayHarpoonBounceSound() {
  if (gInstance) gInstance->Play(gInstance->_harpoonSounds);
}

void FishSounds::PlayButcheringSound() {
  if (gInstance) gInstance->Play(gInstance->_butcheringSounds);
}

void FishSounds::Stop() {
  if (gInstance && gInstance->_source) gInstance->_source->Stop();
}

void FishSounds::Play(const std::vector<engine::AudioClip>& clips) {
  // An empty list has no index to draw, so it leaves before the pick.
  if (!_source || clips.empty()) return;
  const int pick = engine::Random::Range(0, static_cast<int>(clips.size()));
  _source->PlayOneShot(clips[static_cast<std::size_t>(pick)]);
}

}  // namespace game
