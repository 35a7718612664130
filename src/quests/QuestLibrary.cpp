/*
 * Hands out the owned lists as plain pointers, in stored order, while ownership stays here.
 */
#include "quests/QuestLibrary.h"

namespace game {

std::vector<QuestList*> QuestLibrary::Lists() const {
  std::vector<QuestList*> lists;
  lists.reserve(_lists.size());
  for (const auto& list : _lists) lists.push_back(list.get());
  return lists;
}

}  // namespace game
