#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"

#include <cstdint>

namespace game {

/// The one touch source of the dive: folds the mouse (button 0) and real touches into
/// a single touch record, refreshed once per frame. The first real touch wins over the
/// mouse. Read through the static properties; the scene's single object registers itself.
class BetterTouch : public engine::Behaviour {
 public:
  /// The last touch seen; keeps its value while nothing touches.
  static engine::Touch CurrentTouch();
  /// Whether a touch or mouse-button-0 activity exists this frame.
  static bool IsTouching();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Reads this frame's input once, whether Update or a reader in a physics step comes first.
  void Refresh();

  // No touch yet reads as one that has ended.
  engine::Touch _currentTouch{0, {}, {}, engine::TouchPhase::Ended, 0};
  bool _isTouching = false;
  std::int64_t _frame = -1;
};

}  // namespace game
