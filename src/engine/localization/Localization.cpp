/*
 * Keeps one process-wide state (table, selected index, missing-key listener) behind static
 * functions. Install fills it, lookups read it through the selected index, and SetLanguage changes
 * the index, stores it and then tells the subscribers. Nothing here locks, so all calls belong on
 * one thread.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
  TranslationTable table;
  int selected = 0;
  std::function<void(const std::string&)> missingKeyListener;
};

// Builds the state on first use. The reset callback assigns a fresh State, dropping the table, the
// selection and the listener together.
State& Current() {
  static State state;
  static ProcessWideReset reset{[] { state = State{}; }};
  return state;
}

// The selected language, or nullptr when the index lies outside the table, as index 0 does while
// the table is empty. The pointer refers into the table, so Install invalidates it.
const Language* Selected() {
  const State& state = Current();
  if (state.selected < 0 || state.selected >= state.table.LanguagesCount()) return nullptr;
  return &state.table.Languages()[static_cast<std::size_t>(state.selected)];
}

}  // namespace

StaticEvent<> Localization::OnLanguageChange;

void Localization::Install(TranslationTable table, int language) {
  State& state = Current();
  state.table = std::move(table);
  // An empty table is handled apart because std::clamp needs its lower bound not above its upper,
  // which would be -1. With three languages, index 7 becomes 2.
  state.selected = state.table.LanguagesCount() == 0 ? 0 : std::clamp(language, 0, state.table.LanguagesCount() - 1);
}

const TranslationTable& Localization::Table() { return Current().table; }

std::string Localization::GetTranslate(std::string_view key) {
  const State& state = Current();
  if (const std::string* text = state.table.Find(key, state.selected)) return *text;
  // The listener and the caller both get the key as it was asked for, capitals included.
  std::string missing(key);
  if (state.missingKeyListener) state.missingKeyListener(missing);
  return missing;
}

std::string Localization::GetTranslate(std::string_view key, std::string& font) {
  // Set before the lookup, so the caller gets the font even when the key is missing.
  font = GetFont();
  return GetTranslate(key);
}

std::string Localization::GetFont() {
  const Language* language = Selected();
  return language ? language->font : std::string{};
}

std::string Localization::FontFile() {
  const Language* language = Selected();
  return language ? language->fontFile : std::string{};
}

int Localization::SelectedLanguage() { return Current().selected; }

int Localization::LanguagesCount() { return Current().table.LanguagesCount(); }

bool Localization::RTLLanguage() {
  const Language* language = Selected();
  return language && language->rightToLeft;
}

void Localization::SetLanguage(int language) {
  State& state = Current();
  if (language < 0 || language >= state.table.LanguagesCount()) {
    Log::Error("No language {} (the table has {})", language, state.table.LanguagesCount());
    return;
  }
  // The selection changes before the event is raised, so a handler that calls GetTranslate already
  // gets the new language. Selecting the current language again also saves and raises the event.
  state.selected = language;
  PlayerPrefs::SetInt(kLanguageKey, language);
  PlayerPrefs::Save();
  OnLanguageChange.Invoke();
}

void Localization::SetMissingKeyListener(std::function<void(const std::string&)> listener) {
  Current().missingKeyListener = std::move(listener);
}

}  // namespace engine
