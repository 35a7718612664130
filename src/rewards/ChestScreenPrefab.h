#pragma once

#include "economy/IRewardedVideo.h"
#include "rewards/ChestsManager.h"

namespace game {

/// Builds the chest screen of a scene: its own canvas drawn above the scene's, hidden
/// until a chest is shown. `video` offers the extra chest (not owned; may be null).
ChestsManager& BuildChestScreen(IRewardedVideo* video, int sortOrder = 50);

}  // namespace game
