#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "shell/GameTime.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

/// A stored in-game date or phase that cannot be read; the stored text is left as it is.
class ClockReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The in-game calendar: date and phase of the day, kept in the preference store and
/// announced on every change. Created by the boot in the loading scene and kept across
/// scene loads; a second clock destroys itself. Main thread only.
class InGameTimeManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kDateKey = "GameDate";
  static constexpr std::string_view kTimeKey = "GameTime";

  /// The live clock's date (2020-06-01 without one).
  static engine::DateTime GameDate();
  /// The live clock's phase (Afternoon without one).
  static game::GameTime GameTime();
  /// True after the clock moved to a new day in this run, false after it moved to an evening.
  static bool DayChanged();

  /// Becomes the live clock and reads the stored date and phase; completes at once.
  /// Ends with ClockReadError when either cannot be read (nothing is rewritten).
  engine::Task<void> Init();
  /// Evening -> next day's Morning, Morning -> the same day's Evening; other phases
  /// stay. Stores both keys, flushes and announces, in every case.
  static void IterateTime();
  /// Morning or Evening (even the current one): stores, flushes and announces.
  /// Afternoon and Night are refused without any effect.
  static void SetTime(game::GameTime time);

  /// (date, phase) after every IterateTime and every accepted SetTime.
  static engine::StaticEvent<const engine::DateTime&, game::GameTime> OnGameTimeChanged;

  void OnDestroy() override;

  engine::DateTime _gameDate = DefaultDate();
  game::GameTime _gameTime = game::GameTime::Afternoon;

  static engine::DateTime DefaultDate() { return engine::DateTime(2020, 6, 1); }

 private:
  void StoreAndAnnounce(bool storeDate);
};

/// The enumeration name ("Morning"), as the store keeps it.
std::string_view GameTimeName(GameTime time);

}  // namespace game
