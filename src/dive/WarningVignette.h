#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/media/Vignette.h"
#include "engine/media/Volume.h"

namespace game {

/// The one vignette the dive draws. The gauge's depth warning and the low-oxygen pulse each
/// write a vignette of their own on a volume that is left switched off; after the frame's
/// updates this picks what the screen shows, so the two never stack into a screen closed in red.
class WarningVignette : public engine::Behaviour {
 public:
  /// What the screen shows.
  struct Look {
    float intensity = 0.0f;
    engine::Color color = engine::Color::black;
    bool operator==(const Look&) const = default;
  };

  /// The drawn volume.
  engine::Ref<engine::Volume> _screen;
  /// The gauge's depth and low-air warning (InfoPanelView writes it).
  engine::Ref<engine::Volume> _depth;
  /// The low-oxygen pulse (UIEffects writes it).
  engine::Ref<engine::Volume> _oxygen;

  /// While the pulse runs it sets the strength, in the gauge's colour (red, darker below the
  /// suit's rating); otherwise the depth warning shows as it is. Never more than the stronger.
  static Look Choose(const engine::Vignette& depth, const engine::Vignette& oxygen);

  void LateUpdate() override;
};

}  // namespace game
