/*
 * Writes the clock's date and phase into two labels. Clock changes arrive with their values, while
 * a language change makes the view ask the clock again; both end in the same render step. The
 * clock binding lasts from Start to destruction, so a disabled view still follows the time,
 * whereas the language binding exists only while the view is enabled.
 */
#include "shell/InGameTimeView.h"

#include "engine/localization/Localization.h"
#include "shell/DayNames.h"
#include "shell/InGameTimeManager.h"

namespace game {
namespace {

void TakeLanguageLook(engine::Text& text) {
  text.font = engine::Localization::GetFont();
  text.isRightToLeftText = engine::Localization::RTLLanguage();
}

}  // namespace

std::string InGameTimeView::DateText(const engine::DateTime& date) {
  // Month comes before day in every language: 2020-06-01, a Monday, gives the text for
  // "monday_short" followed by ", 6.1".
  return engine::Localization::GetTranslate(ShortDayOfWeekKey(date)) + ", " +
         std::to_string(date.Month()) + "." + std::to_string(date.Day());
}

std::string InGameTimeView::TimeText(GameTime time) {
  const std::string key = GameTimeKey(time);
  const std::string text = engine::Localization::GetTranslate(key);
  // A translation equal to its key counts as missing, so the raw key is not shown.
  return text == key ? std::string() : text;
}

void InGameTimeView::Start() {
  // The event reports changes only, so the current time has to be drawn once by hand.
  Render(InGameTimeManager::GameDate(), InGameTimeManager::GameTime());
  _clock = InGameTimeManager::OnGameTimeChanged.Bind(engine::Ref<InGameTimeView>(*this), &InGameTimeView::Render);
}

void InGameTimeView::OnEnable() {
  engine::Ref<InGameTimeView> self(*this);
  _language = engine::Localization::OnLanguageChange.Bind(
      self, [self] { self.Get()->Render(InGameTimeManager::GameDate(), InGameTimeManager::GameTime()); });
}

void InGameTimeView::OnDisable() { _language.Reset(); }

void InGameTimeView::OnDestroy() { _clock.Reset(); }

void InGameTimeView::Render(const engine::DateTime& date, GameTime time) {
  // Either label may be left unset; the other is still updated.
  if (engine::Text* text = _dateText.Get()) {
    text->SetText(DateText(date));
    TakeLanguageLook(*text);
  }
  if (engine::Text* text = _timeText.Get()) {
    text->SetText(TimeText(time));
    TakeLanguageLook(*text);
  }
}

}  // namespace game
