#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// "SpellLevel_" + the stat type's name with blanks as "_" and commas removed: the
/// preference key of the stat's level.
std::string StatSaveKey(std::string_view typeName);

/// A stat value as players read it: rounded to one decimal, without the decimal when
/// the rounded value is whole ("6.4", "30", not "6.378414").
std::string FormatStatValue(float value);

/// `text` with "[value]" and "[nextValue]" written by FormatStatValue and "[level]" as
/// a whole number.
std::string ReplaceStatPlaceholders(std::string text, float value, std::int32_t level, float nextValue);

/// The part of `description` before its first "/" (all of it without one); with
/// `fullDescription` the part after it follows in the upgrade colour.
std::string SplitStatDescription(const std::string& description, bool fullDescription);

}  // namespace game
