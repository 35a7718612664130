#include "dive/Medusa.h"

#include "dive/PlayerHydrogen.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <vector>

namespace game {

void Medusa::OnEnable() {
  // A far jellyfish switched off mid-sting lost its routine; it may sting again.
  if (_attacking && !_sting.IsRunning()) _attacking = false;
}

void Medusa::OnPlayerSeen() {
  if (_attacking || Dead() || !gameObject().activeInHierarchy()) return;
  _sting = StartCoroutine(Sting());
}

engine::Routine Medusa::Sting() {
  _attacking = true;
  _onAttackStart.Invoke();
  co_await engine::WaitForSeconds(kStingDelay);
  _onAttack.Invoke();
  StingAround();
  _attacking = false;
}

void Medusa::StingAround() {
  const engine::Vector3 p = transform().position();
  // A diver's body may have several colliders; each tank is stung once.
  std::vector<PlayerHydrogen*> stung;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({p.x, p.y}, _radius)) {
    engine::GameObject* owner = collider->attachedRigidbody() ? &collider->attachedRigidbody()->gameObject()
                                                              : &collider->gameObject();
    PlayerHydrogen* tank = owner->GetComponent<PlayerHydrogen>();
    if (!tank || std::find(stung.begin(), stung.end(), tank) != stung.end()) continue;
    stung.push_back(tank);
    tank->RemoveHydrogen(tank->MaxAmount() * kStingShare);
  }
}

}  // namespace game
