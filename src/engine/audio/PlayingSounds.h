#pragma once

#include "engine/audio/PlayingSound.h"

#include <vector>

namespace engine {

/// Every clip and one-shot voice the enabled audio sources of the loaded scenes are
/// playing (paused ones included, flagged), in hierarchy order. Needs a Runtime.
std::vector<PlayingSound> CollectPlayingSounds();

}  // namespace engine
