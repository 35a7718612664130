#pragma once

#include "engine/core/Behaviour.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// The parameters a model's state machine reads, plus the name of the state it shows.
/// Game code writes parameters; the visuals read them and the state. Parameters need no
/// declaring: an unset one reads as 0 or false.
class Animator : public Behaviour {
 public:
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  /// Sets the trigger; it stays set until ConsumeTrigger or ResetTrigger clears it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// True when the trigger was set, clearing it: each SetTrigger is taken once.
  bool ConsumeTrigger(std::string_view name);
  /// Whether the trigger is set, without taking it.
  bool IsTriggerSet(std::string_view name) const;

  /// Playback rate of the states; 1 is authored speed, 0 holds the pose.
  float speed = 1.0f;

  /// Switches to `stateName` from its start.
  void Play(std::string_view stateName);
  /// The state shown; empty until the first Play.
  const std::string& currentState() const { return _state; }
  /// Seconds spent in the current state, advanced by game time times speed.
  float stateTime() const { return _stateTime; }

  void Update() override;

 private:
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, bool, std::less<>> _bools;
  std::map<std::string, int, std::less<>> _ints;
  std::set<std::string, std::less<>> _triggers;
  std::string _state;
  float _stateTime = 0.0f;
};

}  // namespace engine
