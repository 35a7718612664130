#pragma once

#include "bar/BarInteractable.h"
#include "bar/BarInterractionPlaces.h"
#include "bar/CustomerLeaveResult.h"
#include "bar/Dish.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <string>

namespace game {

/// One guest of the evening: walks in to a free seat, orders one dish, waits for it,
/// pays, eats and leaves.
class BarCustomer : public BarInteractable {
 public:
  /// The guest's own reactions, for its animations and sounds.
  struct BarCustomerEvents {
    engine::Event<> _onSit;
    engine::Event<> _onInteractablle;
    engine::Event<> _onFoodGot;
    engine::Event<> _onLeave;
    engine::Event<> _onOutOfTime;
  };
  /// Gives the dish a guest orders, or null when nothing can be made.
  using DishSource = std::function<const Dish*()>;
  /// A leave time meaning the guest waits without limit.
  static constexpr float kNoLimit = -2.0f;

  /// Raised for every dish a guest was served, after the guest's own OnServed; the food
  /// quests count it (bound to them in src/scenes, since the quests sit below the bar).
  inline static engine::StaticEvent<BarCustomer&, const Dish&> OnServedStatic;

  /// Called once by the flow right after creation: walks in (or sits down at once),
  /// then orders from `getDishToEat`. The guest always waits without limit.
  void SetUp(BarInterractionPlaces::PlaceRef place, DishSource getDishToEat, float leaveTime, bool waitForWalking);
  /// Gets up after `waitFor` seconds (freeing the seat, running `onLeave`, raising the
  /// leave events) and walks out; the object is destroyed at the end of the walk.
  void Leave(float waitFor, std::function<void()> onLeave);
  /// The player's carried dish changed; dims the bubble unless it is this guest's dish.
  void OnDishChange(const Dish* dish);

  bool IsInteractable() const override { return _isInteractable; }
  std::string PreviewIcon() const override;
  /// Serves the guest when the player carries exactly its dish: pays its price at once.
  void Interact(PlayerInteraction& player) override;
  /// Lights up only while the player carries this guest's dish.
  void Highlight(bool highlight, PlayerInteraction& player) override;
  /// Patience in seconds; kNoLimit for none.
  float LeaveTime() const { return _leaveTime; }

  /// The ordered dish, null before ordering or when none could be made.
  const Dish* DishToEat() const { return _dishToEat; }
  CustomerLeaveResult LeaveResult() const { return _leaveResult; }
  /// The seat, null once the guest got up.
  const BarInterractionPlaces::PlaceRef& Place() const { return _place; }

  /// Seconds of the walk along the counter, in and out.
  float _speed = 2.0f;
  /// Seconds from sitting down to ordering after a walk; base of the leave delays.
  float _orderTime = 2.0f;
  float _leaveTime = 30.0f;
  /// The guest's look, turned to face the seat.
  engine::Ref<engine::Transform> _graphics;
  /// The order bubble's dish image.
  engine::Ref<engine::SpriteRenderer> _image;
  /// The bubble itself, shown while the guest waits for its dish.
  engine::Ref<engine::GameObject> _bubble;
  BarCustomerEvents _events;

  engine::Event<BarCustomer&> OnLeave;
  engine::Event<> OnOutOfTime;
  engine::Event<BarCustomer&> OnServed;

  /// The dish the player carries, as last told.
  const Dish* CurrentPlayersDish = nullptr;

 private:
  void Order();
  void RunOutOfTime();
  engine::Vector3 SeatPoint() const;

  DishSource _getDishToEat;
  BarInterractionPlaces::PlaceRef _place;
  engine::Vector3 _startingPosition;
  engine::Sequence _movement;
  engine::Sequence _patience;
  bool _isInteractable = false;
  const Dish* _dishToEat = nullptr;
  CustomerLeaveResult _leaveResult = CustomerLeaveResult::None;
};

}  // namespace game
