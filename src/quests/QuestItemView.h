#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <optional>

namespace game {

class Quest;

/// One row of the daily quest board: the quest's picture, name and progress, a bar that
/// grows to the progress shown, and the slot's chest, which opens once the bar is full.
class QuestItemView : public engine::Behaviour {
 public:
  /// Draws `quest` at `progress` (the quest's own when none is given): the texts now, the
  /// bar growing to it over `renderTime` seconds of real time. A full bar opens the chest,
  /// with its animation when `open` is set, else at once. Returns the bar's tween, which the
  /// caller may put in a sequence; none when the row has no bar.
  engine::Tween Render(const Quest& quest, std::optional<int> progress, float renderTime, bool open);
  /// Shakes and squashes the chest into its opened look; `animate` false does it at once.
  void OpenChest(bool animate);
  /// Whether the chest shows its opened look.
  bool ChestOpened() const;

  engine::Ref<engine::Image> _image;
  /// Optional.
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _progressText;
  /// Optional; its maximum becomes the quest's target.
  engine::Ref<engine::Slider> _progressBar;
  engine::Ref<engine::GameObject> _chestParent;
  /// The chest's three looks: closed, opened, and the shine shown with the opened one.
  engine::Ref<engine::GameObject> _normal;
  engine::Ref<engine::GameObject> _opened;
  engine::Ref<engine::GameObject> _shine;

 private:
  void ShowLook(bool opened);
  void WriteProgress(int progress, int target);
};

}  // namespace game
