#pragma once

#include "bar/BarInteractable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {
class Routine;
}

namespace game {

class Dish;

/// The bar's cook: takes the guests' orders, cooks them one after another (each takes
/// the dish's cooking time and a portion of wasabi) and holds the finished dishes until
/// the player picks them up. Short wasabi stops the cooking only once the wasabi board
/// can refill it. One per bar scene.
class Cook : public BarInteractable {
 public:
  struct CookEvents {
    engine::Event<const Dish&> _onDishGot;
    engine::Event<const Dish&> _onCooked;
    engine::Event<const Dish&> _onDishClaimed;
    engine::Event<const Dish&> _onDishCookStarted;
    engine::Event<> _onCleared;
  };
  struct AnimationEvent {
    engine::Event<> _onCookStarted;
    engine::Event<> _onCookEnded;
    engine::Event<const Dish&> _onLastDishTaken;
  };
  struct OtherEvents {
    engine::Event<float> _onWasabiAmountChange;
  };
  /// The preference the wasabi tutorial sets once done.
  static constexpr const char* kWasabiTutorialKey = "WasabiTutorialCompleted";

  /// Queues the order (raising `_onDishGot`) and starts cooking when idle.
  void AddOrder(const Dish& dish);
  /// Starts the wasabi board when the supply is short and nothing waits, else hands the
  /// front finished dish to an empty-handed player.
  void Interact(PlayerInteraction& player) override;
  /// Lights up for a pick-up only when the player's hands are empty and a dish waits.
  void Highlight(bool highlight, PlayerInteraction& player) override;
  void SetHighlight(bool highlight);
  /// Empties both queues and raises `_onCleared`.
  void ClearCooked();

  bool IsInteractable() const override { return true; }
  /// The front finished dish's icon, or none.
  std::string PreviewIcon() const override;

  /// Wasabi in 0..1.
  float WasabiAmount() const { return _wasabiAmount; }
  /// Stores `amount` clamped to 0..1; a supply above one portion restarts an idle cook.
  void SetWasabiAmount(float amount);
  bool NotEnoughWasabi() const { return _wasabiAmount < _wasabiPerDish; }
  /// Orders not yet finished, front first.
  std::vector<const Dish*> Cooking() const { return {_orders.begin(), _orders.end()}; }
  /// Finished dishes waiting for the player, front first.
  std::vector<const Dish*> Completed() const { return {_completedDish.begin(), _completedDish.end()}; }
  bool IsCooking() const { return _isCooking; }
  /// Seconds spent on the dish being cooked.
  float Timer() const { return _timer; }

  void Awake() override;
  void Update() override;

  std::int32_t _maxCookedDish = 1;
  float _wasabiPerDish = 0.15f;
  float _wasabiAmount = 1.0f;
  /// Shown while wasabi is short.
  engine::Ref<engine::GameObject> _wasabiBoard;
  engine::Ref<engine::GameObject> _wasabiHighlight;
  engine::Ref<engine::GameObject> _highlight;
  /// Shown while wasabi is short and no finished dish waits.
  engine::Ref<engine::GameObject> _placeHighlight;
  CookEvents _events;
  AnimationEvent _animEvents;
  OtherEvents _otherEvents;
  /// Raised when the player asks the cook for wasabi; the wasabi board game answers it.
  engine::Event<> _onWasabiMinigame;

 private:
  engine::Routine CookRoutine();
  void StartCookingIfIdle();
  void UpdatePlaceHighlight();
  static bool BoardUnlocked();

  std::deque<const Dish*> _orders;
  std::deque<const Dish*> _completedDish;
  bool _isCooking = false;
  float _timer = 0.0f;
};

}  // namespace game
