#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// The boat's calendar page: on a new day it shows itself and turns from yesterday's
/// page to today's, the day's name typing in letter by letter. The animation runs on
/// real time and keeps going if the object is disabled.
class Calendar : public engine::Behaviour {
 public:
  static constexpr int kTurnDelayMs = 700;
  static constexpr int kLetterDelayMs = 70;

  /// The page, shown exactly when a new day began in this run.
  engine::Ref<engine::GameObject> _parrent;
  engine::Ref<engine::Text> _dayOfWeekText;
  engine::Ref<engine::Text> _monthNumText;
  engine::Ref<engine::Text> _dateNumText;
  /// Raised when the page turn starts.
  engine::Event<> _onDatePrint;

  void OnEnable() override;
  /// Writes `date` on the page with the first `letters` letters of its short day name.
  void Print(const engine::DateTime& date, int letters);

 private:
  engine::Task<void> TurnPage();
};

}  // namespace game
