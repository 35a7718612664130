#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace game {

class Fish;

/// The tapping duel with a fish too strong for the gun: a value that starts at 50 and
/// sinks every second; taps push it up. It is won when the value holds the win
/// threshold when time runs out, or at once when it reaches 100; lost when it sinks to
/// 0. Game time: the duel stands still while the game is paused.
class HardFishQTE : public engine::Behaviour {
 public:
  struct QTEEvents {
    engine::Event<const Fish&> _onQTEStart;
    /// The value as 0..1 of its full range (may leave it on the last frame).
    engine::Event<float> _onValueChange;
    engine::Event<> _onWin;
    engine::Event<> _onLose;
  };

  /// Value needed when time runs out.
  float _winTreshold = 85.0f;
  /// Value lost per second of game time.
  float _decreasingSpeed = 15.0f;
  /// Seconds the duel lasts at most.
  float _maxTime = 4.0f;
  /// The tap button's shadow, blinked to invite tapping.
  engine::Ref<engine::GameObject> _shadow;
  QTEEvents _events;

  static constexpr float kStartValue = 50.0f;
  static constexpr float kFullValue = 100.0f;

  /// Starts a duel with `fish` (a running one starts over).
  void StartQTE(const Fish& fish);
  /// A tap: adds `value` to the duel's value; ignored while no duel runs.
  void AddToValue(float value);
  bool IsRunning() const { return _running; }
  float Value() const { return _value; }
  /// Seconds of the running duel so far.
  float Time() const { return _time; }

  void Update() override;
  void OnDisable() override;

 private:
  bool Over() const;
  void Finish();
  void StartBlinking();
  void StopBlinking();

  float _value = kStartValue;
  float _time = 0.0f;
  bool _running = false;
  engine::Sequence _buttonSequence;
  engine::Vector3 _shadowScale{1.0f, 1.0f, 1.0f};
};

}  // namespace game
