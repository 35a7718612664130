/*
 * Runs a guest's visit as timed sequences. SetUp brings the guest to its seat, then Order asks the
 * dish source what it wants. Interact, or RunOutOfTime when there is no dish, records the result
 * and hands over to Leave, which frees the seat, raises the events and walks the guest out.
 * _movement holds the current sequence, so SetUp and Leave each kill the old one before building
 * theirs.
 */
#include "bar/BarCustomer.h"

#include "bar/DishCatalogue.h"
#include "bar/PlayerInteraction.h"
#include "economy/PlayerMoney.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "record/PlayerData.h"

#include <utility>

namespace game {
namespace {

bool TutorialFinished() { return PlayerData::Instance && PlayerData::Instance->TutorialFinished; }

}  // namespace

engine::Vector3 BarCustomer::SeatPoint() const {
  if (!_place) return transform().position();
  const float depth = _place->_line == BarInterractionPlaces::Line::Back ? BarInterractionPlaces::BackLine
                                                                         : BarInterractionPlaces::FrontLine;
  return {_place->_position, transform().position().y, depth};
}

void BarCustomer::SetUp(BarInterractionPlaces::PlaceRef place, DishSource getDishToEat, float /*leaveTime*/,
                        bool waitForWalking) {
  // Guests wait for their dish however long it takes.
  _leaveTime = kNoLimit;
  _place = std::move(place);
  _getDishToEat = std::move(getDishToEat);
  // Leave walks the guest back to this x and z.
  _startingPosition = transform().position();
  _movement.Kill();
  if (_bubble) _bubble->SetActive(false);

  engine::Transform& self = transform();
  const engine::Vector3 seat = SeatPoint();
  _movement = engine::Tweens::NewSequence();
  _movement.SetLink(gameObject());
  if (waitForWalking) {
    // _speed is a duration, so halving it before the tutorial is finished makes the walk quicker:
    // 2 s becomes 1 s.
    const float walk = TutorialFinished() ? _speed : _speed / 2.0f;
    // The walk ends half a unit short in x, at 2.5 for a seat at 3. The next quarter second covers
    // the rest and the step to the row, with the turn joined to it.
    _movement.Append(engine::Tweens::MoveX(self, seat.x - 0.5f, walk).SetEase(engine::Ease::Linear));
    _movement.Append(engine::Tweens::Move(self, seat, 0.25f).SetEase(engine::Ease::Linear));
    if (_graphics) {
      const float facing = _place && _place->_line == BarInterractionPlaces::Line::Back ? 180.0f : 0.0f;
      _movement.Join(engine::Tweens::Rotate(*_graphics, engine::Vector3{0.0f, facing, 0.0f}, 0.25f)
                         .SetEase(engine::Ease::Linear));
    }
  } else {
    self.SetPosition(seat);
  }
  _movement.AppendCallback([this] { _events._onSit(); });
  _movement.AppendInterval(waitForWalking ? _orderTime : 0.1f);
  _movement.AppendCallback([this] { Order(); });
}

void BarCustomer::Order() {
  _isInteractable = true;
  _dishToEat = _getDishToEat ? _getDishToEat() : nullptr;
  if (_image && _dishToEat) _image->sprite = _dishToEat->Icon();
  if (_bubble) _bubble->SetActive(_dishToEat != nullptr);
  // Applies the dish the player already carries, so the new bubble starts with the right
  // brightness.
  OnDishChange(CurrentPlayersDish);
  if (!_dishToEat) {
    RunOutOfTime();
    return;
  }
  if (_leaveTime != kNoLimit) {
    _patience = engine::Tweens::NewSequence();
    _patience.SetLink(gameObject());
    _patience.AppendInterval(_leaveTime).AppendCallback([this] { RunOutOfTime(); });
  }
  _events._onInteractablle();
}

void BarCustomer::RunOutOfTime() {
  // Set before the events are raised, so their listeners can already read the result.
  _leaveResult = CustomerLeaveResult::Sad;
  OnOutOfTime();
  _events._onOutOfTime();
  Leave(_orderTime * 0.5f, nullptr);
}

std::string BarCustomer::PreviewIcon() const {
  return _isInteractable && _dishToEat ? _dishToEat->Icon() : std::string{};
}

void BarCustomer::Interact(PlayerInteraction& player) {
  // Dishes are compared by pointer, so both sides must refer to the same Dish object.
  if (!_dishToEat || player.CurrentDish() != _dishToEat) return;
  const Dish* dish = _dishToEat;
  player.SetDish(nullptr);
  const DishCatalogue* catalogue = DishCatalogue::Instance();
  PlayerMoney::AddMoney(Currency::Gold, catalogue ? catalogue->GetBuyCost(*dish) : dish->BaseCost(), false);
  _patience.Kill();
  _isInteractable = false;
  _leaveResult = CustomerLeaveResult::Happy;
  if (_bubble) _bubble->SetActive(false);
  _events._onFoodGot();
  // A reference instead of a bare pointer lets the delayed callback check that the guest still
  // exists.
  engine::Ref<BarCustomer> self = this;
  // With an _orderTime of 2 s a served guest stays 4 s more, while one without a dish gets up
  // after 1 s.
  Leave(_orderTime * 2.0f, [self, dish] {
    if (!self) return;
    self->OnServed(*self);
    OnServedStatic(*self, *dish);
  });
}

void BarCustomer::Highlight(bool highlight, PlayerInteraction& player) {
  _onHighlight(highlight && _dishToEat && player.CurrentDish() == _dishToEat);
}

void BarCustomer::OnDishChange(const Dish* dish) {
  CurrentPlayersDish = dish;
  if (!_image) return;
  // Empty hands count as a match, so every bubble is fully opaque until the player picks something
  // up.
  const bool own = dish == nullptr || dish == _dishToEat;
  _image->color = engine::Color{1.0f, 1.0f, 1.0f, own ? 1.0f : 0.666f};
}

void BarCustomer::Leave(float waitFor, std::function<void()> onLeave) {
  _isInteractable = false;
  _movement.Kill();
  engine::Transform& self = transform();
  _movement = engine::Tweens::NewSequence();
  _movement.SetLink(gameObject());
  _movement.AppendInterval(waitFor);
  _movement.AppendCallback([this, onLeave = std::move(onLeave)] {
    // The seat is freed before the callbacks run, so listeners find Place() null and the seat
    // ready for another guest.
    if (_place) {
      _place->Free();
      _place = nullptr;
    }
    if (_bubble) _bubble->SetActive(false);
    if (onLeave) onLeave();
    OnLeave(*this);
    _events._onLeave();
  });
  // The way out reverses the way in: first back to the starting depth, then along the counter.
  _movement.Append(engine::Tweens::MoveZ(self, _startingPosition.z, 0.25f).SetEase(engine::Ease::Linear));
  _movement.Append(engine::Tweens::MoveX(self, _startingPosition.x, _speed).SetEase(engine::Ease::Linear));
  _movement.AppendCallback([this] { engine::Destroy(gameObject()); });
}

}  // namespace game
