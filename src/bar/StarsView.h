#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

/// A row of star images (filled images) showing a star rating such as 2.5.
class StarsView : public engine::Behaviour {
 public:
  /// Fills the stars to `stars`; gathers the images first if they are missing.
  void RenderStars(float stars);

  void Awake() override;

  /// The star images, left to right; at creation every image among the children.
  std::vector<engine::Ref<engine::Image>> _stars;

 private:
  void GatherStars();
};

}  // namespace game
