#pragma once

#include "dive/HardFishQTE.h"
#include "dive/QTESLiderView.h"
#include "dive/QTETapButton.h"
#include "engine/core/GameObject.h"
#include "scenes/DiveHarpoon.h"
#include "scenes/DivePlayer.h"

namespace game {

/// The tapping duel of the dive: the duel itself, its gauge beside the diver and the
/// blinking tap button, shown only while a duel runs.
struct DiveDuel {
  HardFishQTE* qte = nullptr;
  QTESLiderView* slider = nullptr;
  QTETapButton* tap = nullptr;
  /// The duel's screen, under the dive's canvas.
  engine::GameObject* screen = nullptr;
};

/// Builds the duel on `canvas` and binds it to the gun: a fish too strong for it starts
/// the duel, whose outcome lands the fish or lets it go.
DiveDuel BuildDiveDuel(const DiveHarpoon& harpoon, const DivePlayer& player, engine::Transform* canvas);

}  // namespace game
