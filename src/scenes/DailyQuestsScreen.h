#pragma once

#include "engine/core/Prefab.h"
#include "quests/DailyQuestsProgressView.h"

namespace game {

/// The daily quest board, built closed-ready (a dimmer with its window): the countdown to
/// the next quests and the count of finished ones, one row per daily slot with the quest,
/// its bar and the slot's chest, the claim control and the close buttons.
engine::Prefab<DailyQuestsProgressView> DailyQuestsScreenPrefab();

}  // namespace game
