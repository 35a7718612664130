#pragma once

#include "engine/media/SpriteDefinition.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class DataDocument;

/// The sprite names of the game and how each is drawn, read from data/sprites.json:
///   { "sprites": { "<name>": { "emoji": "🐟" },
///                  "<name>": { "emoji": "🦈", "tint": "#RRGGBB", "flipX": true },
///                  "<name>": { "shape": "circle" | "rect" | "roundedRect" | "ring",
///                              "color": "#RRGGBB" } } }
/// Loading checks everything and throws engine::DataError naming the file, the JSON
/// path and the problem ("data/sprites.json: /sprites/shark/shape: unknown name ...").
class SpriteTable {
 public:
  /// Reads the file at `path`; errors name it as written.
  static SpriteTable Load(const std::filesystem::path& path);
  /// Reads `text`; errors name `fileNameForErrors`.
  static SpriteTable LoadFromText(std::string_view text, std::string fileNameForErrors);

  /// The table the renderer draws with: set by the boot, empty in each new Runtime.
  static const SpriteTable& Current();
  static void SetCurrent(SpriteTable table);

  /// The sprite called `name`, or nullptr; valid while the table lives unchanged.
  const SpriteDefinition* Find(std::string_view name) const;
  std::size_t size() const { return _sprites.size(); }

 private:
  void ReadFrom(const DataDocument& document);

  std::map<std::string, SpriteDefinition, std::less<>> _sprites;
};

}  // namespace engine
