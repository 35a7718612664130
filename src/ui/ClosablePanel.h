#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

namespace game {

/// Marks its object as a panel the back key closes. Open panels stack in the order they
/// were shown; the last one shown is on top.
class ClosablePanel : public engine::Behaviour {
 public:
  /// Closes the panel; unset hides its object.
  std::function<void()> _close;

  /// Closes the top open panel; false when none is open.
  static bool CloseTop();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
