/*
 * Holds the single live in-game clock behind static functions. Init makes an instance live and
 * fills it from the preference store; after that IterateTime and SetTime change it, and both
 * finish in one shared step that stores, flushes and announces. Readers may ask at any time, since
 * without a live clock the getters fall back to fixed defaults. Play alternates between Morning
 * and Evening.
 */
#include "shell/InGameTimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PlayerPrefs.h"

#include <array>
#include <optional>

namespace game {
namespace {

engine::Ref<InGameTimeManager> sInstance;
// Kept in memory only, so after a restart it is false until the clock next reaches a new day.
bool sDayChanged = false;
const engine::ProcessWideReset sReset{[] {
  sInstance = {};
  sDayChanged = false;
}};

// Indexed by the GameTime value and also written to the store, so reordering breaks the mapping
// and renaming makes existing saves unreadable.
constexpr std::array<std::string_view, 4> kNames{"Morning", "Afternoon", "Evening", "Night"};

// The match is exact, including case: "Evening" gives the phase, "evening" gives nothing.
std::optional<GameTime> ParseGameTime(std::string_view text) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == text) return static_cast<GameTime>(i);
  return std::nullopt;
}

}  // namespace

engine::StaticEvent<const engine::DateTime&, GameTime> InGameTimeManager::OnGameTimeChanged;

std::string_view GameTimeName(GameTime time) { return kNames.at(static_cast<std::size_t>(time)); }

engine::DateTime InGameTimeManager::GameDate() {
  return sInstance ? sInstance.Get()->_gameDate : DefaultDate();
}

GameTime InGameTimeManager::GameTime() { return sInstance ? sInstance.Get()->_gameTime : GameTime::Afternoon; }

bool InGameTimeManager::DayChanged() { return sDayChanged; }

engine::Task<void> InGameTimeManager::Init() {
  // A second clock leaves before touching the store or the live reference. Calling Init again on
  // the live clock passes this test and reads the store anew.
  if (sInstance && sInstance.Get() != this) {
    engine::Destroy(gameObject());
    co_return;
  }
  sInstance = engine::Ref<InGameTimeManager>(*this);
  gameObject().DontDestroyOnLoad();

  // On a first run neither key exists, so the clock starts on the morning of 2020-06-01.
  const std::string dateText =
      engine::PlayerPrefs::GetString(kDateKey, DefaultDate().ToIsoString());
  const std::optional<engine::DateTime> date = engine::DateTime::TryParseIso(dateText);
  if (!date) throw ClockReadError("the stored in-game date \"" + dateText + "\" is not a date");
  const std::string timeText = engine::PlayerPrefs::GetString(kTimeKey, "Morning");
  const std::optional<game::GameTime> time = ParseGameTime(timeText);
  if (!time) throw ClockReadError("the stored time of day \"" + timeText + "\" is not a time of day");

  // Both values are parsed before either is assigned, so an unreadable phase cannot leave a loaded
  // date beside a default phase.
  _gameDate = *date;
  // The afternoon is no longer played; an old save resumes in the evening.
  _gameTime = *time == GameTime::Afternoon ? GameTime::Evening : *time;
  co_return;
}

void InGameTimeManager::IterateTime() {
  if (!sInstance) {
    engine::Log::Warning("The in-game clock is not running; the time cannot advance.");
    return;
  }
  InGameTimeManager& clock = *sInstance.Get();
  // From the evening of 30 June one call gives the morning of 1 July with DayChanged true; the
  // next gives the evening of 1 July with DayChanged false.
  if (clock._gameTime == GameTime::Evening) {
    clock._gameTime = GameTime::Morning;
    clock._gameDate = clock._gameDate.AddDays(1);
    sDayChanged = true;
  } else if (clock._gameTime == GameTime::Morning) {
    clock._gameTime = GameTime::Evening;
    sDayChanged = false;
  }
  clock.StoreAndAnnounce(true);
}

void InGameTimeManager::SetTime(game::GameTime time) {
  if (time != GameTime::Morning && time != GameTime::Evening) return;
  if (!sInstance) {
    engine::Log::Warning("The in-game clock is not running; the time of day cannot be set.");
    return;
  }
  // The date and the day-changed flag stay as they were: setting Morning here does not begin a new
  // day.
  InGameTimeManager& clock = *sInstance.Get();
  clock._gameTime = time;
  clock.StoreAndAnnounce(false);
}

void InGameTimeManager::StoreAndAnnounce(bool storeDate) {
  if (storeDate) engine::PlayerPrefs::SetString(kDateKey, _gameDate.ToIsoString());
  engine::PlayerPrefs::SetString(kTimeKey, std::string(GameTimeName(_gameTime)));
  // The flush comes before the event, so listeners run when the new time is already stored.
  engine::PlayerPrefs::Save();
  OnGameTimeChanged.Invoke(_gameDate, _gameTime);
}

void InGameTimeManager::OnDestroy() {
  // A duplicate is destroyed too, and it must not clear the reference to the clock that stays
  // live.
  if (sInstance.Get() == this) sInstance = {};
}

}  // namespace game
