#pragma once

#include "dive/PlayerHydrogen.h"
#include "dive/PlayerMovement.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

/// The dive screen's turbo control: turbo while it is held, for the movement and the
/// tank together. The Shift key holds it too.
class TurboControl : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Ref<PlayerMovement> _movement;
  engine::Ref<PlayerHydrogen> _tank;

  void SetTurbo(bool on);
  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void OnDisable() override;
};

}  // namespace game
