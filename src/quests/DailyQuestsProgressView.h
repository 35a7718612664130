#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "quests/QuestItemView.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Quest;

/// The daily quest board. Each opening replays today's quests from the progress they had
/// at the last snapshot (the last daily renewal or dive start) to their progress now,
/// counts the finished ones, counts down to the next renewal (midnight UTC) and hands out
/// the chests earned. Pauses the game while open; its animations run on real time.
class DailyQuestsProgressView : public engine::Behaviour {
 public:
  /// Quest id -> progress.
  using ProgressMap = std::map<int, int>;

  /// Takes the snapshot the board animates from (after every daily renewal and at every
  /// dive start). Kept across scene loads, not across restarts.
  static void RecordProgress();
  /// The snapshot, or none before the first one.
  static const std::optional<ProgressMap>& StartingProgress();
  /// Today's quests' progress now; a completed quest counts as its target.
  static ProgressMap GetCurrentProgress();
  /// "{done}/{all}": today's quests whose progress in `progress` meets their target.
  static std::string CounterText(const std::vector<Quest*>& today, const ProgressMap& progress);
  /// "hh:mm:ss" left from `utcNow` until the next midnight UTC.
  static std::string CountdownText(engine::DateTime utcNow);

  /// Shows the board and plays it from the snapshot to now (run each time it is enabled).
  void Open();
  /// The claim control: shows the chest queue, then the close button.
  void ClaimReward();
  /// Either close button: hides the board.
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  engine::Ref<engine::Text> _timeText;
  engine::Ref<engine::Text> _questCounter;
  /// The board shown and hidden.
  engine::Ref<engine::GameObject> _parent;
  engine::Ref<engine::GameObject> _closeButton;
  engine::Ref<engine::GameObject> _crossCloseButton;
  /// Shown by scaling from nothing.
  engine::Ref<engine::GameObject> _claimReward;
  /// One row per daily slot; rows past today's count stay hidden.
  std::vector<engine::Ref<QuestItemView>> _questViews;
  /// Raised each time the board opens.
  engine::Event<> _onOpen;

 private:
  /// Renders every row at `progress` as steps of the board's sequence, then the counter.
  void AppendRender(engine::Sequence& sequence, const std::vector<Quest*>& today, const ProgressMap& progress,
                    float renderTime, const std::vector<bool>& animateChests);
  void ShowCounter(const std::vector<Quest*>& today, const ProgressMap& progress);
  /// Shows `control` growing from nothing.
  static void GrowIn(engine::GameObject& control);

  engine::PauseRequest _pause;
  float _sinceCountdown = 0.0f;
};

}  // namespace game
