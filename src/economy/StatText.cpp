#include "economy/StatText.h"

#include <fmt/format.h>

namespace game {

namespace {

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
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

std::string ReplaceStatPlaceholders(std::string text, float value, std::int32_t level, float nextValue) {
  ReplaceAll(text, "[value]", fmt::format("{}", value));
  ReplaceAll(text, "[level]", fmt::format("{}", level));
  ReplaceAll(text, "[nextValue]", fmt::format("{}", nextValue));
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
