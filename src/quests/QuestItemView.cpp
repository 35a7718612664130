/*
 * Draws a quest row in two stages: the texts, picture and closed chest are set at once, then a
 * tween moves the bar and rewrites the count as it goes. When that tween ends with the progress
 * equal to the target, the chest sequence runs and swaps the look between its squash and its
 * return to normal size. Each widget is tested before use, so a row may lack any of them.
 */
#include "quests/QuestItemView.h"

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "quests/Quest.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

const engine::Vector3 kSquash{0.8f, 1.6f, 1.0f};

}  // namespace

engine::Tween QuestItemView::Render(const Quest& quest, std::optional<int> progress, float renderTime, bool open) {
  const int shown = progress.value_or(quest.Progress());
  const int target = quest.TargetProgress();
  if (_nameText) _nameText->SetText(quest.Description());
  WriteProgress(shown, target);
  if (_image) _image->sprite = quest.Image();
  if (_chestParent) {
    // A chest sequence from an earlier draw may still be running. Killing it keeps its callback
    // from showing the opened look on the new quest, and the scale is reset because a killed tween
    // leaves the chest squashed.
    engine::Tweens::Kill(_chestParent->transform());
    _chestParent->transform().SetLocalScale(engine::Vector3::one);
  }
  ShowLook(false);
  if (!_progressBar) return {};

  engine::Slider& bar = *_progressBar;
  bar.SetMaxValue(static_cast<float>(target));
  // The tween can outlive the row, so the callbacks test this reference instead of relying on
  // `this`.
  engine::Ref<QuestItemView> self(*this);
  return engine::Tweens::ToMember(bar, &engine::Slider::value, &engine::Slider::SetValue, static_cast<float>(shown),
                                  renderTime)
      .SetUpdate(true)
      .OnUpdate([self, &bar, target] {
        // The count follows the bar, so the row reads the same as it grows.
        if (self) self->WriteProgress(static_cast<int>(std::lround(bar.value())), target);
      })
      .OnComplete([self, shown, target, open] {
        if (!self) return;
        self->WriteProgress(shown, target);
        if (shown == target) self->OpenChest(open);
      });
}

void QuestItemView::OpenChest(bool animate) {
  if (!_chestParent) {
    ShowLook(true);
    return;
  }
  engine::Transform& chest = _chestParent->transform();
  engine::Tweens::Kill(chest);
  // Zero durations keep the same sequence, so the look still changes in its callback, just without
  // visible motion.
  const float shake = animate ? 1.0f : 0.0f;
  const float squash = animate ? 0.5f : 0.0f;
  engine::Ref<QuestItemView> self(*this);
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::ShakePosition(chest, shake, 10.0f, 10, 90.0f, false, true))
      .Append(engine::Tweens::Scale(chest, kSquash, squash))
      .AppendCallback([self] {
        if (self) self->ShowLook(true);
      })
      .Append(engine::Tweens::Scale(chest, engine::Vector3::one, squash))
      .SetUpdate(true)
      .SetTarget(chest);
}

bool QuestItemView::ChestOpened() const { return _opened && _opened->activeSelf(); }

void QuestItemView::ShowLook(bool opened) {
  if (_normal) _normal->SetActive(!opened);
  if (_opened) _opened->SetActive(opened);
  if (_shine) _shine->SetActive(opened);
}

void QuestItemView::WriteProgress(int progress, int target) {
  if (_progressText) _progressText->SetText(fmt::format("{}/{}", progress, target));
}

}  // namespace game
