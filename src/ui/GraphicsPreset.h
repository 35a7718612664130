#pragma once

#include <cstdint>

namespace game {

/// The named graphics presets the settings list offers (the record keeps the index).
enum class GraphicsSettingsPreset { Best = 0, High = 1, Medium = 2, Low = 3 };

/// The render scale of a stored graphics preset: 0 -> 1.0, 1 -> 0.9, 2 -> 0.7, 3 -> 0.5,
/// 4 -> 0.3, anything else -> 0.5.
float GraphicsPresetRenderScale(std::int32_t preset);

}  // namespace game
