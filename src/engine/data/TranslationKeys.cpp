/*
 * Turns display names into lookup keys and validates the table that holds such keys. The language
 * list is read first, because its length and order fix how many texts a key needs and which
 * language each text belongs to.
 */
#include "engine/data/TranslationKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {

std::string TranslationKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (char c : name) {
    // Only the space character becomes an underscore; a tab stays a tab, which no key accepted
    // below can contain.
    key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

NameSet LoadTranslationKeys(const DataDocument& document) {
  const DataNode root = document.Root();
  const std::vector<DataNode> languages = root.Array("languages");
  if (languages.empty()) root.FailAt("languages", "at least one language is needed");
  // Filled in the order of `languages`, so seen[i] names the language of text i in the messages
  // below.
  std::vector<std::string> seen;
  for (const DataNode& language : languages) {
    std::string name = language.Value<std::string>();
    if (name.empty()) language.Fail("empty language name");
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) language.Fail("language \"" + name + "\" is listed twice");
    seen.push_back(std::move(name));
  }

  NameSet keys("translation");
  for (const auto& [key, texts] : root.Child("texts").Members()) {
    const bool wellFormed = !key.empty() && std::none_of(key.begin(), key.end(), [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return std::isupper(u) != 0 || std::isspace(u) != 0;
    });
    if (!wellFormed) texts.Fail("a key is lower case without blanks (the lookup lower-cases what it is asked for)");
    const std::vector<DataNode> perLanguage = texts.Elements();
    // Must come before the loop, which indexes `seen` by text position.
    if (perLanguage.size() != languages.size()) {
      texts.Fail(fmt::format("expected {} texts (one per language), found {}", languages.size(), perLanguage.size()));
    }
    for (std::size_t i = 0; i < perLanguage.size(); ++i) {
      if (perLanguage[i].Value<std::string>().empty()) perLanguage[i].Fail("empty " + seen[i] + " text");
    }
    keys.Add(texts, key);
  }
  return keys;
}

}  // namespace engine
