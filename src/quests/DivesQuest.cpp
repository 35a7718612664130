/*
 * Counts one step each time the dive scene loads while enabled.
 */
#include "quests/DivesQuest.h"

namespace game {

void DivesQuest::OnQuestEnable() {
  _feed = OnSceneChange.Subscribe([this](int index) {
    if (index == kDiveSceneIndex) Count();
  });
}

}  // namespace game
