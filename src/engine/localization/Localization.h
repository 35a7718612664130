#pragma once

#include "engine/core/Event.h"
#include "engine/localization/TranslationTable.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The game's translation service: the installed table, the selected language, its
/// font and direction. Process-wide: each new Runtime starts without a table, where
/// every key reads as itself. Main thread only.
class Localization {
 public:
  /// Preference key of the selected language's index.
  static constexpr std::string_view kLanguageKey = "Language";

  /// Installs `table` and selects `language` (clamped into the table) without storing
  /// it or raising OnLanguageChange.
  static void Install(TranslationTable table, int language);
  static const TranslationTable& Table();

  /// The text of `key` in the selected language; a key the table lacks is reported to
  /// the missing-key listener and returned unchanged.
  static std::string GetTranslate(std::string_view key);
  /// The same, also giving the selected language's font in `font`.
  static std::string GetTranslate(std::string_view key, std::string& font);
  /// The selected language's font name; empty without a table.
  static std::string GetFont();
  /// The selected language's font file; empty for the renderer's default.
  static std::string FontFile();

  static int SelectedLanguage();
  static int LanguagesCount();
  /// True when the selected language reads from right to left.
  static bool RTLLanguage();

  /// Selects `language`, stores it under kLanguageKey, saves the preference store and
  /// raises OnLanguageChange. An index outside the table is logged and ignored.
  static void SetLanguage(int language);

  /// Told every key that was asked for and not found (the phrases collector).
  static void SetMissingKeyListener(std::function<void(const std::string&)> listener);

  /// Raised after the language changed.
  static StaticEvent<> OnLanguageChange;
};

}  // namespace engine
