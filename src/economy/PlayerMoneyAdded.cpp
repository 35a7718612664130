/*
 * Plays a short scale-and-move animation for wallet changes that pass the filters. Awake records
 * the resting position that every run starts from, and Start shrinks the object to nothing until
 * the first change. OnMoneyChanged starts the appearing half, whose completion calls Disappear for
 * the other half.
 */
#include "economy/PlayerMoneyAdded.h"

#include "economy/PlayerMoney.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float kAppearSeconds = 0.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kDisappearSeconds = 1.7f;
}  // namespace

void PlayerMoneyAdded::Awake() { _defaultPosition = transform().localPosition(); }

void PlayerMoneyAdded::Start() { transform().SetLocalScale(engine::Vector3::zero); }

void PlayerMoneyAdded::OnEnable() {
  _subscription = PlayerMoney::OnMoneyChanged.Bind(engine::Ref<PlayerMoneyAdded>(this), &PlayerMoneyAdded::OnMoneyChanged);
}

void PlayerMoneyAdded::OnDisable() { _subscription.Reset(); }

void PlayerMoneyAdded::OnMoneyChanged(Currency currency, std::int32_t /*total*/, std::int32_t added, bool onStage) {
  if (onStage && !_reactOnOnstageAdded) return;
  if (added < 0 && !_reactOnNegative) return;
  if (added == 0) return;
  if (_field) _field->AnimateNumber(added, kAppearSeconds, 0);
  if (_image && PlayerMoney::Has(currency)) _image->sprite = PlayerMoney::GetCurrency(currency).Image();

  engine::Transform& self = transform();
  // A change during a running animation restarts it: old tweens must go before the reset, or they
  // would keep moving the object.
  engine::Tweens::Kill(self);
  self.SetLocalScale(engine::Vector3::zero);
  self.SetLocalPosition(_defaultPosition);
  engine::Ref<PlayerMoneyAdded> popUp = this;
  engine::Tweens::Scale(self, 1.0f, kAppearSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetUpdate(true)
      .OnComplete([popUp] {
        // The Ref is tested because the component may be gone when the tween completes.
        if (popUp) popUp->Disappear();
      });
  engine::Tweens::LocalMoveY(self, _defaultPosition.y + _riseDistance, kAppearSeconds).SetUpdate(true);
}

void PlayerMoneyAdded::Disappear() {
  engine::Transform& self = transform();
  // Both tweens share the delay, so shrinking and sinking start together. With the default
  // distances and a resting y of 0, the object rises to 0.2, holds for 0.5 seconds, then sinks to
  // -0.4.
  engine::Tweens::Scale(self, 0.0f, kDisappearSeconds).SetDelay(kHoldSeconds).SetUpdate(true);
  engine::Tweens::LocalMoveY(self, _defaultPosition.y - _sinkDistance, kDisappearSeconds)
      .SetDelay(kHoldSeconds)
      .SetEase(engine::Ease::InCirc)
      .SetUpdate(true);
}

}  // namespace game
