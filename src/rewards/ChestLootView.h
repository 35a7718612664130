#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

/// One item of the chest screen's loot row: a picture with an amount, or a spinning hat.
class ChestLootView : public engine::Behaviour {
 public:
  /// A flat item: `sprite` with "x{amount}", at `scale`, with or without the glow.
  void Setup(const std::string& sprite, std::int32_t amount, bool effects, float scale);
  /// A hat item: the hat's sprite spinning, no amount, with the glow.
  void SetupHat(const std::string& sprite);

  void Update() override;

  /// Degrees per second a hat turns about its vertical axis.
  static constexpr float kSpinSpeed = 45.0f;
  /// How far a hat turns either way: the hats are flat pictures, which a full turn
  /// would show edge-on (as a line) twice a round.
  static constexpr float kMaxTurn = 50.0f;
  /// The hat's angle about its vertical axis, in degrees, once it has turned through
  /// `sweptDegrees` in all: back and forth between -kMaxTurn and kMaxTurn.
  static float TurnAngle(float sweptDegrees);

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _hat;
  engine::Ref<engine::GameObject> _effects;

 private:
  float _angle = 0.0f;
  bool _spinning = false;
};

}  // namespace game
