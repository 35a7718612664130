#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Quest;
class SequenceQuestList;

/// The main-quest tracker: the picture of the current quest of a sequence list and what
/// is left to do for it. While enabled it follows the list's quest changes, the current
/// quest's progress and the language; both are hidden while the list has no current quest.
class SequenceQuestViewer : public engine::Behaviour {
 public:
  /// Redraws from the list's current quest.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

  /// The list followed; owned by the quest library, which outlives every scene.
  SequenceQuestList* _list = nullptr;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _text;

 private:
  /// Moves the progress subscription to `quest` (none for null) and redraws.
  void Follow(Quest* quest);

  engine::Subscription _questChange;
  engine::Subscription _progress;
  engine::Subscription _language;
};

}  // namespace game
