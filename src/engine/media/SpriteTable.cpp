#include "engine/media/SpriteTable.h"

#include "engine/core/ProcessWide.h"
#include "engine/data/DataDocument.h"
#include "engine/data/EnumName.h"
#include "engine/data/SpriteNames.h"
#include "engine/math/ColorUtility.h"

#include <algorithm>
#include <array>
#include <memory>

namespace engine {

namespace {

constexpr std::array<EnumName<SpriteShape>, 4> kShapeNames{{
    {"circle", SpriteShape::Circle},
    {"rect", SpriteShape::Rect},
    {"roundedRect", SpriteShape::RoundedRect},
    {"ring", SpriteShape::Ring},
}};

SpriteTable& CurrentTable() {
  static SpriteTable table;
  return table;
}

const ProcessWideReset kReset{[] { CurrentTable() = SpriteTable(); }};

// The parser has already rejected malformed UTF-8, so every sequence here is whole.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    auto point = static_cast<char32_t>(extra == 0 ? lead : lead & (0x3Fu >> extra));
    for (std::size_t k = 1; k <= extra && i + k < text.size(); ++k)
      point = static_cast<char32_t>((point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu));
    points.push_back(point);
    i += extra + 1;
  }
  return points;
}

// The format check has already accepted the text as "#RRGGBB".
Color ReadColor(const DataNode& entry, std::string_view field) {
  Color color = Color::white;
  if (const auto value = entry.OptionalChild(field))
    ColorUtility::TryParseHtmlString(value->Value<std::string>(), color);
  return color;
}

SpriteDefinition ReadSprite(const std::string& name, const DataNode& entry) {
  SpriteDefinition sprite;
  sprite.name = name;
  if (entry.Has("shape")) {
    sprite.kind = SpriteDefinition::Kind::Shape;
    sprite.shape = entry.RequiredEnum<SpriteShape>("shape", kShapeNames);
    sprite.color = ReadColor(entry, "color");
    return sprite;
  }
  sprite.kind = SpriteDefinition::Kind::Emoji;
  sprite.emoji = entry.Required<std::string>("emoji");
  sprite.codePoints = CodePoints(sprite.emoji);
  // Plain text would be drawn as letters; every emoji has a symbol beyond ASCII.
  if (std::ranges::all_of(sprite.codePoints, [](char32_t point) { return point < 0x80; }))
    entry.FailAt("emoji", "expected an emoji, found plain text \"" + sprite.emoji + "\"");
  sprite.color = ReadColor(entry, "tint");
  sprite.flipX = entry.Optional<bool>("flipX", false);
  return sprite;
}

}  // namespace

SpriteTable SpriteTable::Load(const std::filesystem::path& path) {
  SpriteTable table;
  table.ReadFrom(*DataDocument::FromFile(path, path.generic_string()));
  return table;
}

SpriteTable SpriteTable::LoadFromText(std::string_view text, std::string fileNameForErrors) {
  SpriteTable table;
  table.ReadFrom(*DataDocument::FromText(std::move(fileNameForErrors), text));
  return table;
}

void SpriteTable::ReadFrom(const DataDocument& document) {
  // The shared check of the format (one of emoji or shape, colours, shape names) runs
  // first, so this table and the name checks of the catalogues agree on what is valid.
  LoadSpriteNames(document);
  for (const auto& [name, entry] : document.Root().Child("sprites").Members())
    _sprites.emplace(name, ReadSprite(name, entry));
  document.CheckAllRead();
}

const SpriteTable& SpriteTable::Current() { return CurrentTable(); }

void SpriteTable::SetCurrent(SpriteTable table) { CurrentTable() = std::move(table); }

const SpriteDefinition* SpriteTable::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace engine
