#pragma once

#include "engine/localization/Language.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Every player-visible text by lower-case key, one text per language, and the
/// languages in table order.
class TranslationTable {
 public:
  TranslationTable() = default;
  /// `texts` maps each lower-case key to one text per language, in `languages` order.
  TranslationTable(std::vector<Language> languages, std::unordered_map<std::string, std::vector<std::string>> texts);

  const std::vector<Language>& Languages() const { return _languages; }
  int LanguagesCount() const { return static_cast<int>(_languages.size()); }
  /// The text of `key` (matched in lower case) in `language`, or nullptr when the
  /// table has none.
  const std::string* Find(std::string_view key, int language) const;
  /// The index of the language with ISO code `code`, or -1.
  int IndexOfCode(std::string_view code) const;
  std::size_t KeyCount() const { return _texts.size(); }

 private:
  std::vector<Language> _languages;
  std::unordered_map<std::string, std::vector<std::string>> _texts;
};

}  // namespace engine
