/*
 * Turns contact with an available player into a bite: tank loss, a push away from the player and,
 * with _stopOnBite, a pause during which the fish neither swims nor bites again. Start looks up
 * the movement part that the pause needs. Contact with a living, unpaused fish also cancels the
 * hold the player is waiting on, even when the fish itself does no damage.
 */
#include "dive/FishCollisions.h"

#include "dive/Fish.h"
#include "dive/FishMovement.h"
#include "dive/FishPresenter.h"
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerPresenter.h"
#include "dive/PlayerWaterInteractions.h"
#include "dive/WaterHoldInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float kRecoil = 7.0f;
constexpr float kBiteLock = 1.5f;

}  // namespace

void FishCollisions::Start() { _movement = Presenter() ? Presenter()->Movement() : nullptr; }

void FishCollisions::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (Dead() || !_canDealDamage || _attacked || !collision.gameObject) return;
  PlayerPresenter* player = collision.gameObject->GetComponent<PlayerPresenter>();
  const Fish* fish = GetFish();
  if (!player || !fish || !player->IsAvailable) return;
  if (fish->_fishInfo._damagePercent > 0.0f) {
    if (PlayerHydrogen* tank = player->GetPlayerHydrogen()) {
      // The share is of the tank's maximum, not of what is left: 0.2 on a maximum of 50 takes 10.
      tank->RemoveHydrogen(tank->MaxAmount() * fish->_fishInfo._damagePercent);
    }
    const engine::Vector3 p = transform().position();
    const engine::Vector3 q = player->transform().position();
    const engine::Vector2 away = engine::Vector2{p.x - q.x, p.y - q.y}.normalized();
    if (engine::Rigidbody2D* body = Presenter()->Rigidbody()) {
      body->AddForce(away * kRecoil, engine::ForceMode2D::Impulse);
    }
    _onBite.Invoke();
    // A locked movement part stops writing velocity, so the recoil impulse is not overwritten on
    // the next frame.
    if (_stopOnBite && _movement) {
      _movement->LockExternal(kBiteLock);
      _attacked = true;
      engine::Ref<FishCollisions> self(this);
      // The flag clears after the same delay as the movement lock, so swimming and biting resume
      // together.
      engine::Tweens::DelayedCall(kBiteLock, [self] {
        if (self) self->_attacked = false;
      }, true);
    }
  }
  // A bite breaks the player's concentration on whatever it was holding.
  if (PlayerWaterInteractions* hands = player->GetPlayerWaterInteractions(); hands && hands->Waiting()) {
    auto* hold = dynamic_cast<WaterHoldInteractable*>(hands->Interactable());
    if (hold && hold->Waiting()) hold->Interact();  // using a running hold again cancels it
  }
}

}  // namespace game
