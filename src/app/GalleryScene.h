#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// The sprite names of the sprite table file at `spritesJson`, in file order; throws
/// engine::DataError when the file cannot be read.
std::vector<std::string> ReadSpriteNames(const std::filesystem::path& spritesJson);

/// Builds the developer gallery into the scene being built: every sprite of `spriteNames` (drawn from
/// SpriteTable::Current()) with its name in a scrolling grid, one of each UI element kind,
/// and a little world (a rope, bubbles and a vignette) behind them.
void BuildGalleryScene(const std::vector<std::string>& spriteNames);

}  // namespace app
