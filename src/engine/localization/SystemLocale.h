#pragma once

#include "engine/localization/TranslationTable.h"

#include <functional>
#include <string>

namespace engine {

/// Reads an environment variable; nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

/// The language code of the user's messages locale: the first set of LC_ALL,
/// LC_MESSAGES and LANG, lower-cased up to its territory ("ru_RU.UTF-8" -> "ru").
/// Empty for the "C" and "POSIX" locales or when none is set.
std::string SystemLanguageCode(const EnvironmentReader& environment);

/// The language a run starts in: the stored choice when the table has it, else the
/// system's language when the table has it, else English, else the first language.
int StartingLanguage(const TranslationTable& table, const std::string& systemCode);

}  // namespace engine
