#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Puts the children in equal cells, row by row from the top-left; every child takes
/// the cell size.
/// The designer settings are those of GridLayoutSettings, which the layout rules read.
class GridLayoutGroup : public LayoutGroup, public GridLayoutSettings {
 public:
  void PlaceChildren() override;
  Vector2 PreferredSize() const override;
};

}  // namespace engine
