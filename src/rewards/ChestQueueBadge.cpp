/*
 * Polls the waiting chests each frame but updates the text and button only on a change; the unset
 * _shown makes even a first count of 0 apply.
 */
#include "rewards/ChestQueueBadge.h"

#include "record/PlayerData.h"

#include <string>

namespace game {

void ChestQueueBadge::Update() {
  const std::size_t waiting =
      PlayerData::Instance && PlayerData::Instance->Chests ? PlayerData::Instance->Chests->size() : 0;
  if (_shown == waiting) return;
  _shown = waiting;
  if (_count) _count->SetText(waiting > 0 ? std::to_string(waiting) : std::string());
  if (_button) _button->interactable = waiting > 0;
}

}  // namespace game
