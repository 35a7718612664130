#pragma once

#include "dive/InventoryPanel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Opens the bag panel from its button on the dive screen, and toggles it with Tab.
class InventoryButton : public engine::Behaviour {
 public:
  engine::Ref<InventoryPanel> _panel;

  void Open();
  void Update() override;
};

}  // namespace game
