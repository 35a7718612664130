#pragma once

#include <filesystem>

namespace game {

/// Loads the translation table from `dataDir` (translations.json, languages.json),
/// selects the stored language (on a first start the system locale's when the table
/// has it, else English, stored from then on), installs it for every label and creates the phrases
/// collector, kept across scene loads, that logs the missing keys at quit when
/// `writeUnknownPhrases` is set. Call once the Runtime and the preference store are up,
/// before the first scene builds. Throws engine::DataError on a broken data file.
void InstallLocalization(const std::filesystem::path& dataDir, bool writeUnknownPhrases);

}  // namespace game
