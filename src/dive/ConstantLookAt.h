#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// Keeps its object turned towards the main camera every frame (labels and icons in the world).
class ConstantLookAt : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace game
