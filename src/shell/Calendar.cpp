/*
 * Plays a short page turn each time the calendar is enabled: yesterday's full page, a pause, then
 * today's numbers with the day name growing from nothing to three letters. The date is read once
 * at the start, so a clock change during the turn does not mix two days. The whole turn takes 700
 * + 3 × 70 = 910 ms.
 */
#include "shell/Calendar.h"

#include "engine/localization/Localization.h"
#include "shell/DayNames.h"
#include "shell/InGameTimeManager.h"

#include <string>

namespace game {

void Calendar::OnEnable() {
  if (engine::GameObject* page = _parrent.Get()) page->SetActive(InGameTimeManager::DayChanged());
  engine::RunAsync(&gameObject(), TurnPage());
}

engine::Task<void> Calendar::TurnPage() {
  _onDatePrint.Invoke();
  const engine::DateTime today = InGameTimeManager::GameDate();
  // Stepping back by date arithmetic also crosses months: on 1 July the first page reads 30 June.
  Print(today.AddDays(-1), 3);
  co_await engine::Delay(kTurnDelayMs);
  // Zero letters blank the day name while the numbers already change.
  Print(today, 0);
  for (int letters = 1; letters <= 3; ++letters) {
    co_await engine::Delay(kLetterDelayMs);
    Print(today, letters);
  }
}

void Calendar::Print(const engine::DateTime& date, int letters) {
  const std::string font = engine::Localization::GetFont();
  const auto look = [&font](engine::Text& text) {
    // With no font given for the language, the text keeps the one it has.
    if (!font.empty()) text.font = font;
  };
  if (engine::Text* text = _dayOfWeekText.Get()) {
    text->SetText(FirstLetters(engine::Localization::GetTranslate(ShortDayOfWeekKey(date)), static_cast<std::size_t>(letters)));
    look(*text);
    text->isRightToLeftText = engine::Localization::RTLLanguage();
  }
  if (engine::Text* text = _dateNumText.Get()) {
    text->SetText(std::to_string(date.Day()));
    look(*text);
  }
  if (engine::Text* text = _monthNumText.Get()) {
    text->SetText(std::to_string(date.Month()));
    look(*text);
  }
}

}  // namespace game
