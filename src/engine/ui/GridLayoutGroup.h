#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Puts the children in equal cells, row by row from the top-left; every child takes
/// the cell size.
class GridLayoutGroup : public LayoutGroup {
 public:
  Padding padding;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Alignment childAlignment = Alignment::TopLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void PlaceChildren() override;
  Vector2 PreferredSize() const override;

 private:
  GridLayoutSettings Settings() const;
};

}  // namespace engine
