/*
 * Validates the sprite table and gathers its names into a NameSet. Each entry is checked in full
 * before its name is added, and the first problem throws, so a returned set means the whole table
 * passed.
 */
#include "engine/data/SpriteNames.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

enum class Shape { Circle, Rect, RoundedRect, Ring };

constexpr std::array<EnumName<Shape>, 4> kShapeNames{{
    {"circle", Shape::Circle},
    {"rect", Shape::Rect},
    {"roundedRect", Shape::RoundedRect},
    {"ring", Shape::Ring},
}};

// An optional colour that is null counts as missing. "#a0B1c2" passes, since both letter cases are
// hex digits; "#12AB9" fails on its length of 6.
void CheckColor(const DataNode& entry, std::string_view field, bool required) {
  const auto value = required ? std::optional<DataNode>(entry.Child(field)) : entry.OptionalChild(field);
  if (!value) return;
  const std::string text = value->Value<std::string>();
  bool valid = text.size() == 7 && text[0] == '#';
  for (std::size_t i = 1; valid && i < text.size(); ++i) {
    valid = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
  }
  if (!valid) value->Fail("expected a colour \"#RRGGBB\", found \"" + text + "\"");
}

}  // namespace

NameSet LoadSpriteNames(const DataDocument& document) {
  NameSet names("sprite");
  for (const auto& [name, entry] : document.Root().Child("sprites").Members()) {
    if (name.empty()) entry.Fail("a sprite needs a name");
    // Equal answers mean that both members are present or neither is.
    if (entry.Has("emoji") == entry.Has("shape")) entry.Fail("a sprite has exactly one of \"emoji\" and \"shape\"");
    if (entry.Has("emoji")) {
      if (entry.Required<std::string>("emoji").empty()) entry.FailAt("emoji", "empty emoji");
      CheckColor(entry, "tint", false);
      // The result is dropped: the read is there to check the type and mark the member as known.
      entry.Optional<bool>("flipX", false);
    } else {
      entry.RequiredEnum<Shape>("shape", kShapeNames);
      CheckColor(entry, "color", true);
    }
    names.Add(entry, name);
  }
  return names;
}

}  // namespace engine
