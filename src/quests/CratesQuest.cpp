/*
 * Counts one step for every OnCrateOpened event while enabled.
 */
#include "quests/CratesQuest.h"

namespace game {

void CratesQuest::OnQuestEnable() {
  _feed = OnCrateOpened.Subscribe([this] { Count(); });
}

}  // namespace game
