#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace test {

/// A component with tweenable properties that counts every write, so tests can tell
/// whether a tween still touches it.
class TweenProbe final : public engine::Component {
 public:
  float value() const { return _value; }
  void SetValue(float value) {
    _value = value;
    ++writes;
  }
  const engine::Color& color() const { return _color; }
  void SetColor(const engine::Color& color) {
    _color = color;
    ++writes;
  }

  float fill = 0.0f;
  int writes = 0;

 private:
  float _value = 0.0f;
  engine::Color _color = engine::Color::white;
};

}  // namespace test
