#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// The "3, 2, 1, GO!" before the bar opens; "GO!" comes as the evening opens when
/// started together with a five-second delayed start.
class SpawnerCountdown : public engine::Behaviour {
 public:
  void StartCountdown();

  void Awake() override;

  engine::Ref<engine::Text> _text;
  /// The translated last word.
  std::string _goText = "GO!";

 private:
  engine::Sequence _countdown;
};

}  // namespace game
