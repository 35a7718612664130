#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Puts the children in a column or a row: the shared part of VerticalLayoutGroup
/// and HorizontalLayoutGroup.
class LinearLayoutGroup : public LayoutGroup {
 public:
  Padding padding;
  float spacing = 0.0f;
  Alignment childAlignment = Alignment::TopLeft;
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool expandChildWidth = false;
  bool expandChildHeight = false;
  bool reverseArrangement = false;

  void PlaceChildren() override;
  Vector2 PreferredSize() const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  LinearLayoutSettings Settings() const;
  bool _vertical;
};

}  // namespace engine
