#pragma once

#include "dive/EndGameScreen.h"
#include "dive/PlayerInventory.h"
#include "dive/RecoverFishInventory.h"

namespace game {

/// The end-of-dive screen on its own canvas above the dive's screen: the revive offers
/// under the countdown, the leaving sub-screen and the game-over one, and the gem
/// shortage panel over them. Built inactive; the scene opens it when the tank runs dry.
struct DiveEndScreen {
  EndGameScreen* screen = nullptr;
  RecoverFishInventory* leaving = nullptr;
};

DiveEndScreen BuildDiveEndScreen(PlayerInventory& bag);

}  // namespace game
