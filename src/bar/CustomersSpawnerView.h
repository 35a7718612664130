#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class EventTimer;

/// The bar HUD's switches for the evening: counters and timer while it plays, the
/// leave and phone controls while it does not.
class CustomersSpawnerView : public engine::Behaviour {
 public:
  void OnEventStart();
  void OnEventEnd();

  engine::Ref<engine::GameObject> _customersCounter;
  engine::Ref<engine::GameObject> _goAway;
  engine::Ref<engine::GameObject> _phoneButton;
  engine::Ref<engine::Button> _skipButton;
  engine::Ref<EventTimer> _timer;

 private:
  void Switch(bool playing);
};

}  // namespace game
