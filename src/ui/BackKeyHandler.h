#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

/// The back key (Escape) of a scene: closes the top open panel, or, with none open,
/// raises `_onNothingOpen` (the boat asks whether to quit).
class BackKeyHandler : public engine::Behaviour {
 public:
  engine::Event<> _onNothingOpen;

  void Update() override;
};

}  // namespace game
