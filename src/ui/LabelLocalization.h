#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

/// The translation number labels use for their header and outer texts and the font
/// they take. The localization system installs the current language here (at start
/// and on every language change); until then texts show as written and labels keep
/// their font. Process-wide: a new Runtime starts without a language.
class LabelLocalization {
 public:
  using Translator = std::function<std::string(const std::string& key)>;

  /// Installs the lookup of the current language; an empty function removes it.
  static void SetTranslator(Translator translator);
  /// The font of the current language (a name the renderer knows).
  static void SetFont(std::string font);

  /// `key` translated, or `key` itself without a language. Empty keys stay empty.
  static std::string Translate(const std::string& key);
  /// The current language's font, if a language set one.
  static const std::optional<std::string>& Font();
};

}  // namespace game
