/*
 * Works out which language a run starts in. SystemLanguageCode reduces the locale variables to a
 * bare code, and StartingLanguage turns that code, or a stored choice, into a table index.
 */
#include "engine/localization/SystemLocale.h"

#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cctype>

namespace engine {

std::string SystemLanguageCode(const EnvironmentReader& environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    // A variable set to an empty string counts as unset.
    if (!value || !*value) continue;
    std::string locale(value);
    // Ends the search instead of trying the next variable: LC_ALL=C wins over LANG=ru_RU.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
    std::string code;
    for (char c : locale) {
      if (!std::isalpha(static_cast<unsigned char>(c))) break;
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
  }
  return {};
}

int StartingLanguage(const TranslationTable& table, const std::string& systemCode) {
  if (PlayerPrefs::HasKey(Localization::kLanguageKey)) {
    const int stored = PlayerPrefs::GetInt(Localization::kLanguageKey);
    // A stored index can lie outside the present table, in which case the choice falls through to
    // the system language.
    if (stored >= 0 && stored < table.LanguagesCount()) return stored;
  }
  if (const int system = table.IndexOfCode(systemCode); system >= 0) return system;
  if (const int english = table.IndexOfCode("en"); english >= 0) return english;
  return 0;
}

}  // namespace engine
