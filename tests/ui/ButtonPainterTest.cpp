/*
 * Checks that a painter colours three separate image lists from two palettes, one normal and one
 * for the unavailable state. The fixture puts one image in each list, and the tests call the
 * painter and compare what the images hold with a palette. Both sides of that comparison are
 * vectors in the order main, shadow, tint, so a colour that reaches the wrong list fails.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"
#include "ui/ButtonPainter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace game {
namespace {

class ButtonPainterTest : public test::RuntimeTest {
 protected:
  ButtonPainterTest() {
    engine::GameObject& button = engine::CreateUIObject("Button", nullptr);
    _main = &Image(button, "Main");
    _shadow = &Image(button, "Shadow");
    _tint = &Image(button, "Tint");
    _painter = &button.AddComponent<ButtonPainter>();
    _painter->_images = {_main};
    _painter->_shadowImages = {_shadow};
    _painter->_tintImages = {_tint};
    // Normal colours vary only in red and unavailable ones only in green, so no two of the six are
    // equal.
    _painter->_normalColor = engine::Color(0.1f, 0.0f, 0.0f, 1.0f);
    _painter->_normalShadowColor = engine::Color(0.2f, 0.0f, 0.0f, 1.0f);
    _painter->_tintColor = engine::Color(0.3f, 0.0f, 0.0f, 1.0f);
    _painter->_notAvailableColor = engine::Color(0.0f, 0.1f, 0.0f, 1.0f);
    _painter->_notAvailableShadowColor = engine::Color(0.0f, 0.2f, 0.0f, 1.0f);
    _painter->_notAvailableTintColor = engine::Color(0.0f, 0.3f, 0.0f, 1.0f);
  }

  static engine::Image& Image(engine::GameObject& parent, const std::string& name) {
    return engine::CreateUIObject(name, &parent.transform()).AddComponent<engine::Image>();
  }

  std::vector<engine::Color> Colors() const { return {_main->color(), _shadow->color(), _tint->color()}; }
  std::vector<engine::Color> NormalColors() const {
    return {_painter->_normalColor, _painter->_normalShadowColor, _painter->_tintColor};
  }
  std::vector<engine::Color> NotAvailableColors() const {
    return {_painter->_notAvailableColor, _painter->_notAvailableShadowColor, _painter->_notAvailableTintColor};
  }

  ButtonPainter* _painter;
  engine::Image* _main;
  engine::Image* _shadow;
  engine::Image* _tint;
};

TEST_F(ButtonPainterTest, PaintsEachListInTheColoursOfTheState) {
  // The expected state flips at every row, so a call that paints nothing fails. The last rows pin
  // the zero rule: a first count of 0 paints unavailable even beside a 5, while -1 paints normal.
  const std::vector<std::pair<std::function<void(ButtonPainter&)>, bool>> steps{
      {[](ButtonPainter& p) { p.PaintButton(ColorType::NotAvailable); }, false},
      {[](ButtonPainter& p) { p.PaintButton(ColorType::Normal); }, true},
      {[](ButtonPainter& p) { p.SetNotAvailable(); }, false},
      {[](ButtonPainter& p) { p.SetNormal(); }, true},
      {[](ButtonPainter& p) { p.RepaintButtonWithZero(0); }, false},
      {[](ButtonPainter& p) { p.RepaintButtonWithZero(3); }, true},
      {[](ButtonPainter& p) { p.RepaintButtonWithZero(0, 5); }, false},
      {[](ButtonPainter& p) { p.RepaintButtonWithZero(-1, 5); }, true},
  };
  int step = 0;
  for (const auto& [paint, normal] : steps) {
    paint(*_painter);
    EXPECT_EQ(Colors(), normal ? NormalColors() : NotAvailableColors()) << "step " << step++;
  }
}

TEST_F(ButtonPainterTest, UnknownStatesAndDestroyedImagesAreLeftAlone) {
  _painter->SetNotAvailable();
  // The cast value must not repaint, so the colours from SetNotAvailable have to survive.
  _painter->PaintButton(static_cast<ColorType>(2));
  EXPECT_EQ(Colors(), NotAvailableColors());

  engine::Destroy(_shadow->gameObject());
  StepFrames(1);
  // Colors() reads through _shadow as well, so after the destroy the two remaining images are
  // checked one by one.
  _painter->SetNormal();
  EXPECT_EQ(_main->color(), _painter->_normalColor);
  EXPECT_EQ(_tint->color(), _painter->_tintColor);
}

}  // namespace
}  // namespace game
