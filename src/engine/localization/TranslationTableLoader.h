#pragma once

#include "engine/data/DataDocument.h"
#include "engine/localization/TranslationTable.h"

#include <filesystem>

namespace engine {

/// Builds the table from the texts (data/translations.json, see LoadTranslationKeys)
/// and the language settings (data/languages.json):
/// { "fonts": { "<font>": "<file>" },
///   "languages": [{ "name", "code", "font", "rightToLeft", "flag" }] }
/// with one language per name of the texts' "languages", in the same order, each font
/// listed under "fonts". Throws DataError naming the file and the JSON path.
TranslationTable LoadTranslationTable(const DataDocument& texts, const DataDocument& languages);

/// The same from the two files in `dataDir`; also fails on members no reader knows.
TranslationTable LoadTranslationTable(const std::filesystem::path& dataDir);

}  // namespace engine
