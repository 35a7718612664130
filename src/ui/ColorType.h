#pragma once

namespace game {

/// The look of a label or button: normal, or greyed out because the player cannot afford it.
enum class ColorType {
  Normal = 0,
  NotAvailable = 1,
};

}  // namespace game
