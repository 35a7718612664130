#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Puts the children in a column or a row: the shared part of VerticalLayoutGroup
/// and HorizontalLayoutGroup.
/// The designer settings are those of LinearLayoutSettings, except the direction,
/// which the subclass fixes.
class LinearLayoutGroup : public LayoutGroup, protected LinearLayoutSettings {
 public:
  using LinearLayoutSettings::padding;
  using LinearLayoutSettings::spacing;
  using LinearLayoutSettings::childAlignment;
  using LinearLayoutSettings::controlChildWidth;
  using LinearLayoutSettings::controlChildHeight;
  using LinearLayoutSettings::expandChildWidth;
  using LinearLayoutSettings::expandChildHeight;
  using LinearLayoutSettings::reverseArrangement;

  void PlaceChildren() override;
  Vector2 PreferredSize() const override;

 protected:
  explicit LinearLayoutGroup(bool isVertical) { vertical = isVertical; }
};

}  // namespace engine
