#pragma once

#include "dive/DiveLevel.h"
#include "dive/SubmarineManager.h"
#include "scenes/DiveHud.h"
#include "scenes/DivePlayer.h"

namespace game {

class IRewardedVideo;

/// The level's sunken submarines (hull, status lights, sign, recharge ring, smoke and a
/// trigger the diver swims into) and their manager, with the chooser on the dive's
/// screen: the offer's caption, previous and next, ride, ride for a video and stay. While
/// the chooser has the player out of play the dive's controls are off.
SubmarineManager& BuildDiveSubmarines(const DiveLevel& level, const DivePlayer& player, const DiveHud& hud,
                                      IRewardedVideo& rewardedVideo);

}  // namespace game
