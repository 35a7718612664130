#pragma once

#include "engine/async/Task.h"
#include "scenes/GameSetup.h"

namespace game {

/// The boot's quest steps, run by the loading sequence after the clock, in this order.

/// Starts the quest registry (with the scene connections that feed it) on the object
/// kept across scene loads, after the game's wallet and stat table, which quest rewards
/// and chests pay into, and the hat catalogue.
engine::Task<void> StartQuestRegistry(const GameSetup& setup);

/// Starts the quest reminders over the schedule kept in the save folder: desktop
/// notifications where a daemon answers, else a banner in the game.
engine::Task<void> StartNotifications(const GameSetup& setup);

/// Repairs the main line of old saves (tutorial done, board locked, quest 3 never
/// started): quests 0 and 1 complete, and quest 2 too when the knife was bought; the
/// next one becomes current. A new player's main line starts at quest 0.
engine::Task<void> RepairMainQuestLine(const GameSetup& setup);

}  // namespace game
