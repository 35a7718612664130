#pragma once

#include "engine/core/Prefab.h"
#include "quests/DailyQuestsListView.h"

namespace game {

/// The compact list of today's quests, built closed-ready (a dimmer with its window): one row
/// per daily slot with the quest's picture and progress, and a note when there is none.
engine::Prefab<DailyQuestsListView> DailyQuestsListScreenPrefab();

}  // namespace game
