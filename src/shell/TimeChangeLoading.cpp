/*
 * Starts a coroutine on each clock change that shows the overlay, waits kShowSeconds and hides it
 * again; the subscription runs from Start until OnDisable.
 */
#include "shell/TimeChangeLoading.h"

#include "shell/InGameTimeManager.h"

namespace game {

void TimeChangeLoading::Start() {
  _clock = InGameTimeManager::OnGameTimeChanged.Bind(engine::Ref<TimeChangeLoading>(*this),
                                                     &TimeChangeLoading::OnTimeChanged);
}

void TimeChangeLoading::OnDisable() { _clock.Reset(); }

void TimeChangeLoading::OnTimeChanged(const engine::DateTime& /*date*/, GameTime /*time*/) {
  StartCoroutine(ShowOverlay());
}

engine::Routine TimeChangeLoading::ShowOverlay() {
  if (engine::GameObject* overlay = _loadingObject.Get()) overlay->SetActive(true);
  co_await engine::WaitForSeconds(kShowSeconds);
  // Looked up again because the overlay may have been destroyed during the wait.
  if (engine::GameObject* overlay = _loadingObject.Get()) overlay->SetActive(false);
}

}  // namespace game
