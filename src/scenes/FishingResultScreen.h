#pragma once

#include "dive/FishingResultView.h"

namespace game {

/// The last dive's result panel on its own canvas (drawn above the scene's screen),
/// closed by its button or the back key. It opens by itself when a dive was just left.
FishingResultView& BuildFishingResultScreen(int sortOrder);

}  // namespace game
