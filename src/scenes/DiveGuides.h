#pragma once

#include "dive/Compas.h"
#include "dive/MaxDepthMarker.h"
#include "scenes/DivePlayer.h"

namespace game {

/// The diver's two guides: the tape at the suit's rated depth and the quest compass
/// (an arrow around the diver, the quest's picture and the distance on the screen).
struct DiveGuides {
  MaxDepthMarker* marker = nullptr;
  Compas* compass = nullptr;
};

/// Builds them for `player`, their screen parts on the dive's `canvas`.
DiveGuides BuildDiveGuides(engine::Transform& canvas, const DivePlayer& player);

}  // namespace game
