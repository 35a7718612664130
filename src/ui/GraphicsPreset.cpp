/*
 * Turns a stored preset number into a render scale; unknown numbers, negative ones included, fall
 * back to 0.5.
 */
#include "ui/GraphicsPreset.h"

namespace game {

float GraphicsPresetRenderScale(std::int32_t preset) {
  switch (preset) {
    case 0: return 1.0f;
    case 1: return 0.9f;
    case 2: return 0.7f;
    case 3: return 0.5f;
    case 4: return 0.3f;
    default: return 0.5f;
  }
}

}  // namespace game
