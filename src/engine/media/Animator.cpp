/*
 * Stores named parameters in one map per type and pending triggers in a set, so a float and a bool
 * may share a name. Play and Update drive a separate state clock; no parameter or trigger changes
 * the state here.
 */
#include "engine/media/Animator.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

// Searches by view first, so overwriting an existing entry builds no string key.
template <class Map, class T>
void Store(Map& map, std::string_view name, T value) {
  if (auto found = map.find(name); found != map.end()) {
    found->second = value;
  } else {
    map.emplace(std::string(name), value);
  }
}

// A missing name yields a value-initialized result and is not inserted, so reading leaves the map
// unchanged.
template <class Map>
auto Read(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) { Store(_floats, name, value); }
float Animator::GetFloat(std::string_view name) const { return Read(_floats, name); }
void Animator::SetBool(std::string_view name, bool value) { Store(_bools, name, value); }
bool Animator::GetBool(std::string_view name) const { return Read(_bools, name); }
void Animator::SetInteger(std::string_view name, int value) { Store(_ints, name, value); }
int Animator::GetInteger(std::string_view name) const { return Read(_ints, name); }

void Animator::SetTrigger(std::string_view name) {
  if (!_triggers.contains(name)) _triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto found = _triggers.find(name); found != _triggers.end()) _triggers.erase(found);
}

bool Animator::ConsumeTrigger(std::string_view name) {
  const auto found = _triggers.find(name);
  if (found == _triggers.end()) return false;
  _triggers.erase(found);
  return true;
}

bool Animator::IsTriggerSet(std::string_view name) const { return _triggers.contains(name); }

// Playing the current state again also restarts its clock.
void Animator::Play(std::string_view stateName) {
  _state = stateName;
  _stateTime = 0.0f;
}

// A negative speed runs the clock backwards.
void Animator::Update() { _stateTime += Time::deltaTime() * speed; }

}  // namespace engine
