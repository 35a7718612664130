#pragma once

#include "engine/data/DataDocument.h"
#include "engine/data/NameSet.h"

namespace engine {

/// Checks the sprite table (data/sprites.json) and returns its sprite names.
/// Format: { "sprites": { "<name>": { "emoji": "🐟", "tint": "#RRGGBB", "flipX": true },
///                        "<name>": { "shape": "circle", "color": "#RRGGBB" } } }
/// with "tint" and "flipX" optional; shapes are circle, rect, roundedRect and ring.
NameSet LoadSpriteNames(const DataDocument& document);

}  // namespace engine
