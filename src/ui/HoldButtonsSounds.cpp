/*
 * Static calls from the buttons act on one registered component and its single audio source, so a
 * new press restarts whatever that source was playing.
 */
#include "ui/HoldButtonsSounds.h"

#include "engine/core/ProcessWide.h"

namespace game {

namespace {

engine::Ref<HoldButtonsSounds> gInstance;
const engine::ProcessWideReset gReset{[] { gInstance = nullptr; }};

}  // namespace

void HoldButtonsSounds::Awake() { gInstance = this; }

void HoldButtonsSounds::OnDestroy() {
  // A newer instance may have registered since; destroying an older one must not unregister it.
  if (gInstance == this) gInstance = nullptr;
}

void HoldButtonsSounds::OnPress(float t) {
  if (!gInstance || !gInstance->_audioSource || !gInstance->_clip) return;
  engine::AudioSource& source = *gInstance->_audioSource;
  if (!source.clip() || !(*source.clip() == *gInstance->_clip)) source.SetClip(gInstance->_clip);
  source.loop = false;
  source.Play();
  // A fill of 0.5 on a clip of 2 seconds starts at second 1.
  source.SetTime(t * gInstance->_clip->length());
}

void HoldButtonsSounds::OnPointerUp() {
  if (gInstance && gInstance->_audioSource) gInstance->_audioSource->Stop();
}

}  // namespace game
