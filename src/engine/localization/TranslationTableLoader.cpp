/*
 * Turns two parsed documents into one TranslationTable: the texts give the language names and a
 * row per key, the settings give each language's code, font and direction. The two are tied
 * together by position, so count and names are checked before the rows are built. The checks rely
 * on FailAt throwing, since the code after them uses what they tested.
 */
#include "engine/localization/TranslationTableLoader.h"

#include "engine/data/TranslationKeys.h"

#include <map>

namespace engine {

TranslationTable LoadTranslationTable(const DataDocument& texts, const DataDocument& languages) {
  LoadTranslationKeys(texts);
  const DataNode textsRoot = texts.Root();
  const std::vector<DataNode> names = textsRoot.Array("languages");

  const DataNode root = languages.Root();
  std::map<std::string, std::string> fontFiles;
  // Gathered first so that each language below can resolve its font name to a file; several
  // languages may share one font.
  for (const auto& [font, file] : root.Child("fonts").Members()) fontFiles[font] = file.Value<std::string>();

  const std::vector<DataNode> entries = root.Array("languages");
  // Must precede the loop, which indexes names with positions of entries.
  if (entries.size() != names.size()) {
    root.FailAt("languages", "expected " + std::to_string(names.size()) + " languages, one per language of " +
                                 texts.File() + ", found " + std::to_string(entries.size()));
  }
  std::vector<Language> table;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DataNode& entry = entries[i];
    Language language;
    language.name = entry.Required<std::string>("name");
    const std::string expected = names[i].Value<std::string>();
    // Texts are found by position alone. If the texts list English then Russian and the settings
    // the reverse, each language would show the other's texts, so the order must agree name by
    // name.
    if (language.name != expected) entry.FailAt("name", "expected \"" + expected + "\", the language " + std::to_string(i) + " of " + texts.File());
    language.code = entry.Required<std::string>("code");
    if (language.code.size() != 2) entry.FailAt("code", "a two-letter language code, e.g. \"en\"");
    language.font = entry.Required<std::string>("font");
    const auto file = fontFiles.find(language.font);
    if (file == fontFiles.end()) entry.FailAt("font", "font \"" + language.font + "\" is not listed under \"fonts\"");
    language.fontFile = file->second;
    // The two optional settings: a missing direction means left to right, a missing flag an empty
    // sprite name.
    language.rightToLeft = entry.Optional<bool>("rightToLeft", false);
    language.flag = entry.Optional<std::string>("flag", "");
    table.push_back(std::move(language));
  }

  std::unordered_map<std::string, std::vector<std::string>> byKey;
  for (const auto& [key, perLanguage] : textsRoot.Child("texts").Members()) {
    // The key is stored as spelled, while Find looks up in lower case, so keys must be in lower
    // case in the file. Texts are appended in file order, which makes the position in the row the
    // language index.
    std::vector<std::string>& row = byKey[key];
    for (const DataNode& text : perLanguage.Elements()) row.push_back(text.Value<std::string>());
  }
  return TranslationTable(std::move(table), std::move(byKey));
}

TranslationTable LoadTranslationTable(const std::filesystem::path& dataDir) {
  const auto texts = DataDocument::FromFile(dataDir / "translations.json", "data/translations.json");
  const auto languages = DataDocument::FromFile(dataDir / "languages.json", "data/languages.json");
  TranslationTable table = LoadTranslationTable(*texts, *languages);
  // Checked only after the table is built, because until then members that do have a reader would
  // still count as unread.
  texts->CheckAllRead();
  languages->CheckAllRead();
  return table;
}

}  // namespace engine
