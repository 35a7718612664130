/*
 * Holds the languages and, per key, a row of texts whose positions match the language order, so
 * one index serves both.
 */
#include "engine/localization/TranslationTable.h"

#include <algorithm>
#include <cctype>

namespace engine {

TranslationTable::TranslationTable(std::vector<Language> languages,
                                   std::unordered_map<std::string, std::vector<std::string>> texts)
    : _languages(std::move(languages)), _texts(std::move(texts)) {}

const std::string* TranslationTable::Find(std::string_view key, int language) const {
  if (language < 0 || language >= LanguagesCount()) return nullptr;
  std::string lower(key);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
  // of non-ASCII text can be.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto found = _texts.find(lower);
  // A row may be shorter than the language list; the languages past its end have no text.
  if (found == _texts.end() || static_cast<std::size_t>(language) >= found->second.size()) return nullptr;
  return &found->second[static_cast<std::size_t>(language)];
}

// Compares case exactly; the first match wins.
int TranslationTable::IndexOfCode(std::string_view code) const {
  for (std::size_t i = 0; i < _languages.size(); ++i) {
    if (_languages[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
