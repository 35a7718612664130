#pragma once

#include "engine/audio/PlayingSound.h"

#include <vector>

namespace engine {

/// Every clip and one-shot voice the enabled audio sources are playing (paused ones
/// included, flagged).
std::vector<PlayingSound> CollectPlayingSounds();

}  // namespace engine
