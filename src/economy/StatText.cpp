/*
 * Turns stat names, values and descriptions into the strings used as keys and shown to players.
 * Filling placeholders formats both values with FormatStatValue; splitting a description is a
 * separate step that leaves placeholders alone.
 */
#include "economy/StatText.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  // Continues behind the inserted text, so a replacement that contained the marker could not loop.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

std::string StatSaveKey(std::string_view typeName) {
  std::string key = "SpellLevel_";
  for (char c : typeName) {
    if (c == ',') continue;
    key += c == ' ' ? '_' : c;
  }
  return key;
}

std::string FormatStatValue(float value) {
  // Infinity and NaN have no long long value, so they are written before the cast below.
  if (!std::isfinite(value)) return fmt::format("{}", value);
  // 29.96 becomes 300 tenths and shows as 30; 6.378414 becomes 64 and shows as 6.4.
  const double tenths = std::round(static_cast<double>(value) * 10.0);
  // Whole after rounding (also keeps "-0" from showing for a tiny negative value).
  if (std::fmod(tenths, 10.0) == 0.0) return fmt::format("{}", static_cast<long long>(tenths / 10.0));
  return fmt::format("{:.1f}", tenths / 10.0);
}

std::string ReplaceStatPlaceholders(std::string text, float value, std::int32_t level, float nextValue) {
  ReplaceAll(text, "[value]", FormatStatValue(value));
  ReplaceAll(text, "[level]", fmt::format("{}", level));
  ReplaceAll(text, "[nextValue]", FormatStatValue(nextValue));
  return text;
}

std::string SplitStatDescription(const std::string& description, bool fullDescription) {
  const std::size_t slash = description.find('/');
  if (slash == std::string::npos) return description;
  std::string text = description.substr(0, slash);
  if (fullDescription) text += "<color=#1eff00>" + description.substr(slash + 1) + "</color>";
  return text;
}

}  // namespace game
