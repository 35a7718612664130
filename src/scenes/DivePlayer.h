#pragma once

#include "dive/DiveLevel.h"
#include "dive/Knife.h"
#include "dive/PlayerEvents.h"
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerInventory.h"
#include "dive/PlayerMovement.h"
#include "dive/PlayerPresenter.h"
#include "dive/PlayerViewer.h"
#include "dive/PlayerWaterInteractions.h"
#include "dive/TargetSetter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

/// The diver of the dive scene: a physics body with the movement, tank, use and look
/// components, drawn from emoji and shapes, and the hint shown over it.
struct DivePlayer {
  engine::GameObject* root = nullptr;
  engine::Rigidbody2D* body = nullptr;
  PlayerPresenter* presenter = nullptr;
  PlayerMovement* movement = nullptr;
  PlayerHydrogen* tank = nullptr;
  PlayerInventory* inventory = nullptr;
  PlayerWaterInteractions* interactions = nullptr;
  PlayerViewer* viewer = nullptr;
  PlayerEvents* events = nullptr;
  TargetSetter* targetSetter = nullptr;
  Knife* knife = nullptr;
};

/// Builds the diver at the surface above the boat, with the level's scene values.
DivePlayer BuildDivePlayer(const DiveLevel& level);

}  // namespace game
