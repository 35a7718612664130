/*
 * Moves orders through two queues: AddOrder fills _orders, a coroutine cooks from its front into
 * _completedDish, and Interact hands dishes from there to the player. _isCooking keeps it to one
 * routine at a time, which ends when orders run out, the finished places are full, or wasabi is
 * short with the board unlocked. New orders, pick-ups and wasabi refills call StartCookingIfIdle
 * to set it going again.
 */
#include "bar/Cook.h"

#include "bar/Dish.h"
#include "bar/PlayerInteraction.h"
#include "engine/async/Routine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"

#include <algorithm>

namespace game {

bool Cook::BoardUnlocked() { return PlayerData::Instance && PlayerData::Instance->WasabiBoardUnlocked; }

void Cook::Awake() {
  const bool tutorialDone = engine::PlayerPrefs::GetInt(kWasabiTutorialKey, 0) != 0;
  // A player who has the board but not yet the tutorial starts dry, so the tutorial can teach the refill.
  _wasabiAmount = (!tutorialDone && BoardUnlocked()) ? 0.0f : 1.0f;
  if (_wasabiBoard) _wasabiBoard->SetActive(NotEnoughWasabi());
  UpdatePlaceHighlight();
}

void Cook::Update() {
  if (_isCooking) _timer += engine::Time::deltaTime();
}

void Cook::AddOrder(const Dish& dish) {
  _orders.push_back(&dish);
  _events._onDishGot(dish);
  StartCookingIfIdle();
}

void Cook::StartCookingIfIdle() {
  // A disabled cook only queues; the order waits until a later call finds the cook enabled.
  if (!_isCooking && isActiveAndEnabled()) StartCoroutine(CookRoutine());
}

engine::Routine Cook::CookRoutine() {
  _isCooking = true;
  _animEvents._onCookStarted();
  while (!_orders.empty() && static_cast<std::int32_t>(_completedDish.size()) < _maxCookedDish) {
    _timer = 0.0f;
    // Short wasabi holds the orders only while the board can refill it; without the
    // board the evening's last guests would wait for ever.
    if (NotEnoughWasabi() && BoardUnlocked()) break;
    // _isCooking is already true here, so the restart inside SetWasabiAmount starts no second
    // routine. From 1.0 at 0.15 a dish, six dishes leave about 0.10, and with the board unlocked
    // the seventh waits for a refill.
    SetWasabiAmount(_wasabiAmount - _wasabiPerDish);
    const Dish* dish = _orders.front();
    _events._onDishCookStarted(*dish);
    co_await engine::WaitForSeconds(dish->CookingTime());
    // Cleared while cooking: nothing left to finish.
    if (_orders.empty()) break;
    const Dish* done = _orders.front();
    // The dish changes queues before _onCooked is raised, so listeners reading Cooking and
    // Completed find it finished.
    _orders.pop_front();
    _completedDish.push_back(done);
    _events._onCooked(*done);
    UpdatePlaceHighlight();
  }
  _isCooking = false;
  _timer = 0.0f;
  _animEvents._onCookEnded();
}

void Cook::Interact(PlayerInteraction& player) {
  if (NotEnoughWasabi() && _completedDish.empty() && BoardUnlocked()) {
    _onWasabiMinigame();
    return;
  }
  if (_completedDish.empty() || player.CurrentDish()) return;
  const Dish* dish = _completedDish.front();
  // Popping first frees a finished place; with the count still full, a restarted routine would end
  // without cooking.
  _completedDish.pop_front();
  player.SetDish(dish);
  _events._onDishClaimed(*dish);
  if (_completedDish.empty()) _animEvents._onLastDishTaken(*dish);
  StartCookingIfIdle();
  UpdatePlaceHighlight();
}

void Cook::Highlight(bool highlight, PlayerInteraction& player) {
  _onHighlight(highlight && !player.CurrentDish() && !_completedDish.empty());
  if (_wasabiHighlight) _wasabiHighlight->SetActive(highlight && _completedDish.empty() && BoardUnlocked());
}

void Cook::SetHighlight(bool highlight) {
  if (_highlight) _highlight->SetActive(highlight);
}

void Cook::ClearCooked() {
  _orders.clear();
  _completedDish.clear();
  _events._onCleared();
}

std::string Cook::PreviewIcon() const { return _completedDish.empty() ? std::string{} : _completedDish.front()->Icon(); }

void Cook::SetWasabiAmount(float amount) {
  // Without the board, portions are still taken when wasabi is short, and the clamp holds the
  // supply at 0.
  const float stored = std::clamp(amount, 0.0f, 1.0f);
  _wasabiAmount = stored;
  if (stored > _wasabiPerDish) StartCookingIfIdle();
  if (_wasabiBoard) _wasabiBoard->SetActive(NotEnoughWasabi());
  UpdatePlaceHighlight();
  _otherEvents._onWasabiAmountChange(stored);
}

void Cook::UpdatePlaceHighlight() {
  if (_placeHighlight) _placeHighlight->SetActive(NotEnoughWasabi() && _completedDish.empty());
}

}  // namespace game
