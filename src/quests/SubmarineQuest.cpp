/*
 * Once enabled, calls Count() for each submarine-used event.
 */
#include "quests/SubmarineQuest.h"

namespace game {

void SubmarineQuest::OnQuestEnable() {
  _feed = OnSubmarineUsed.Subscribe([this] { Count(); });
}

}  // namespace game
