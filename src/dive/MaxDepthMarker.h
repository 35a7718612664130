#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// The tape across the screen at the depth the diving suit is rated for (below it the
/// air goes twice as fast): a line with "MAX DEPTH | MAX DEPTH | ..." above it and the
/// upgrade hint below. Kept at that depth under the diver, wherever the camera looks.
class MaxDepthMarker : public engine::Behaviour {
 public:
  static constexpr int kRepeats = 10;

  /// The diver, whose x the tape follows.
  engine::Ref<engine::Transform> _player;
  /// The tape: an element of the dive's canvas, anchored at the canvas's bottom centre.
  engine::Ref<engine::RectTransform> _textObject;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Text> _text2;
  /// World y of the water surface.
  float _surfaceLevel = 8.0f;

  /// World y of the rated depth: the surface less the DivingSuit value.
  float MarkerHeight() const;
  /// `phrase` `kRepeats` times, joined with " | ".
  static std::string Tape(const std::string& phrase);

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
