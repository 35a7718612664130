#pragma once

#include "engine/data/DataDocument.h"
#include "engine/data/NameSet.h"

#include <string>
#include <string_view>

namespace engine {

/// The key a display name is translated under: lower case, every space an underscore
/// ("Salmon Nigiri" -> "salmon_nigiri").
std::string TranslationKey(std::string_view name);

/// Checks the translation table (data/translations.json) and returns its keys.
/// Format: { "languages": ["English", "Russian"], "texts": { "<key>": ["...", "..."] } }:
/// every key lower case without blanks, with one non-empty text per language, in the
/// order of "languages".
NameSet LoadTranslationKeys(const DataDocument& document);

}  // namespace engine
