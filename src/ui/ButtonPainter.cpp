/*
 * Recolours a button's three image groups together for a state, so that no group is left in the
 * colours of the other state.
 */
#include "ui/ButtonPainter.h"

namespace game {
namespace {

// References whose image is gone are skipped.
void Paint(const std::vector<engine::Ref<engine::Image>>& images, engine::Color color) {
  for (const auto& image : images)
    if (image) image->SetColor(color);
}

}  // namespace

void ButtonPainter::PaintButton(ColorType colorType) {
  switch (colorType) {
    case ColorType::Normal:
      Paint(_images, _normalColor);
      Paint(_shadowImages, _normalShadowColor);
      Paint(_tintImages, _tintColor);
      return;
    case ColorType::NotAvailable:
      Paint(_images, _notAvailableColor);
      Paint(_shadowImages, _notAvailableShadowColor);
      Paint(_tintImages, _notAvailableTintColor);
      return;
  }
}

void ButtonPainter::RepaintButtonWithZero(int current) {
  // Only exactly 0 greys the button: 1 and -1 both give Normal.
  PaintButton(current == 0 ? ColorType::NotAvailable : ColorType::Normal);
}

void ButtonPainter::RepaintButtonWithZero(int current, int /*max*/) { RepaintButtonWithZero(current); }

}  // namespace game
