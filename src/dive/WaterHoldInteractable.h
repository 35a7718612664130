#pragma once

#include "dive/WaterInteractable.h"
#include "engine/async/Routine.h"
#include "engine/core/Event.h"

namespace game {

/// A usable object that needs the player to hold still beside it for `_waitTime`
/// seconds of game time (a barrel, a crate). Using it starts the hold; using it again
/// during the hold cancels it. While holding, the player's body is kinematic and still.
class WaterHoldInteractable : public WaterInteractable {
 public:
  struct HoldEvents {
    engine::Event<> _onInteractionStarted;
    engine::Event<> _onInteractionCanceled;
  };

  /// Seconds the player must hold still.
  float _waitTime = 2.5f;
  HoldEvents _events;

  /// Starts the hold, or cancels the running one.
  void Interact() override;
  /// A hold running when the object is switched off or destroyed is cancelled, then the
  /// object is withdrawn from the player.
  void OnDisable() override;
  bool Waiting() const { return _waiting; }

 protected:
  virtual void OnStartInteraction() {}
  virtual void OnStopInteraction() {}

 private:
  engine::Routine Hold();
  void FreePlayer();

  bool _waiting = false;
  engine::Ref<PlayerWaterInteractions> _playerInteraction;
  engine::Coroutine _hold;
};

}  // namespace game
