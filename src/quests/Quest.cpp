#include "quests/Quest.h"

namespace game {

void Quest::SetUp(game::QuestList& list, int id) {
  _questList = &list;
  _id = id;
}

}  // namespace game
