/*
 * Using the barrel refills the tank by a share of its capacity, not of what is left, then plays
 * two tweens, the longer of which destroys the object.
 */
#include "dive/AirBarrel.h"

#include "dive/PlayerHydrogen.h"
#include "dive/PlayerWaterInteractions.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void AirBarrel::InteractAction() {
  if (PlayerWaterInteractions* player = PlayerInteractions())
    if (auto* tank = player->GetComponent<PlayerHydrogen>()) tank->AddHydrogen(tank->MaxAmount() * _amount);
  // Cleared before the tweens start, so the barrel cannot be used again while it sinks.
  _interactable = false;
  engine::Transform& self = transform();
  engine::Tweens::MoveY(self, self.position().y - 2.0f, 0.5f);
  engine::GameObject* object = &gameObject();
  engine::Tweens::Scale(self, 0.0f, 0.6f).OnComplete([object] { engine::Destroy(*object); });
}

}  // namespace game
