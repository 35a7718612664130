#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// Whether a size follows the content.
enum class FitMode { Unconstrained, PreferredSize };

/// Sizes its rectangle to the preferred size of the layout group on the same object
/// (a scroll list's content grows with its rows). Runs in the layout pass, before the
/// groups place their children.
class ContentSizeFitter : public Behaviour {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  /// Applies the fit now (does nothing without an enabled layout group).
  void Fit();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
