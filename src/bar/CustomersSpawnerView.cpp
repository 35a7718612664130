/*
 * Flips the bar HUD between its playing and idle states; a reference that is not set is skipped.
 */
#include "bar/CustomersSpawnerView.h"

#include "bar/EventTimer.h"

namespace game {

void CustomersSpawnerView::Switch(bool playing) {
  if (_customersCounter) _customersCounter->SetActive(playing);
  if (_goAway) _goAway->SetActive(!playing);
  if (_phoneButton) _phoneButton->SetActive(!playing);
  // Disabled in both directions, so neither switch turns it on.
  if (_skipButton) _skipButton->interactable = false;
}

void CustomersSpawnerView::OnEventStart() {
  Switch(true);
  if (_timer) _timer->StartTimer();
}

void CustomersSpawnerView::OnEventEnd() {
  Switch(false);
  if (_timer) _timer->Hide();
}

}  // namespace game
