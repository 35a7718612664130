#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "ui/ColorType.h"

#include <vector>

namespace game {

/// Greys a button out when the player cannot afford or use it: paints its main, shadow
/// and tint images in the colours of the state.
class ButtonPainter : public engine::Component {
 public:
  engine::Color _normalColor = engine::Color::white;
  engine::Color _normalShadowColor = engine::Color::white;
  engine::Color _tintColor = engine::Color::white;
  engine::Color _notAvailableColor = engine::Color::gray;
  engine::Color _notAvailableShadowColor = engine::Color::gray;
  engine::Color _notAvailableTintColor = engine::Color::gray;
  std::vector<engine::Ref<engine::Image>> _images;
  std::vector<engine::Ref<engine::Image>> _shadowImages;
  std::vector<engine::Ref<engine::Image>> _tintImages;

  /// Paints every live image in the colours of `colorType`; values other than Normal
  /// and NotAvailable leave the button as it is.
  void PaintButton(ColorType colorType);
  void SetNormal() { PaintButton(ColorType::Normal); }
  void SetNotAvailable() { PaintButton(ColorType::NotAvailable); }
  /// NotAvailable when `current` is 0, else Normal.
  void RepaintButtonWithZero(int current);
  /// The same for events that also report a maximum, which does not matter here.
  void RepaintButtonWithZero(int current, int max);
};

}  // namespace game
