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
  /// The phrases from the middle of the screen rightwards.
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Text> _text2;
  /// Optional left halves: the same phrases again, each ending with a bar where its right
  /// half begins, so a window wider than ten phrases (a landscape one) is crossed end to end.
  engine::Ref<engine::Text> _textEcho;
  engine::Ref<engine::Text> _text2Echo;
  /// World y of the water surface.
  float _surfaceLevel = 8.0f;

  /// World y of the rated depth: the surface less the DivingSuit value.
  float MarkerHeight() const;
  /// `phrase` `kRepeats` times, joined with " | ".
  static std::string Tape(const std::string& phrase);
  /// The left half's text: the tape and the bar that joins it to the right half.
  static std::string EchoTape(const std::string& phrase);

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
