/*
 * Update gathers unscaled time and, once the interval is reached, writes a text built from the
 * latest frame alone, not from an average. The preference is read again on each Update, so
 * SetShown needs no link to the component.
 */
#include "ui/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

constexpr std::string_view kShownKey = "fpsCounterEnabled";

}  // namespace

std::string FPSCounter::CounterText(float unscaledFrameSeconds) {
  // A zero or negative duration gives an empty text instead of a meaningless rate.
  if (unscaledFrameSeconds <= 0.0f) return {};
  return fmt::format("{}FPS", std::lround(1.0f / unscaledFrameSeconds));
}

bool FPSCounter::Shown() { return engine::PlayerPrefs::GetInt(kShownKey, 1) == 1; }

void FPSCounter::SetShown(bool shown) { engine::PlayerPrefs::SetInt(kShownKey, shown ? 1 : 0); }

void FPSCounter::Update() {
  if (!_text) return;
  if (!Shown()) {
    if (!_text->text().empty()) _text->SetText({});
    // Kept full so that the first Update after being shown again writes the text at once.
    _sinceRefresh = kRefreshSeconds;
    return;
  }
  _sinceRefresh += engine::Time::unscaledDeltaTime();
  if (_sinceRefresh < kRefreshSeconds) return;
  _sinceRefresh = 0.0f;
  _text->SetText(CounterText(engine::Time::unscaledDeltaTime()));
}

}  // namespace game
