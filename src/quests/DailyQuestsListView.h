#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

class DailyQuestList;

/// The compact list of today's quests: row i shows today's quest i with its picture and
/// what is left to do; rows past today's count are hidden, and with no quest at all the
/// empty note shows instead. Drawn each time it is enabled (the screen opening).
class DailyQuestsListView : public engine::Behaviour {
 public:
  /// One row of the list.
  struct QuestView {
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Text> Text;
  };

  /// Redraws every row from today's quests.
  void Render();

  void OnEnable() override;

  /// The list shown; owned by the quest library, which outlives every scene.
  DailyQuestList* _questList = nullptr;
  std::vector<QuestView> _questViews;
  /// Shown while today has no quest, if set.
  engine::Ref<engine::GameObject> _emptyNote;
};

}  // namespace game
