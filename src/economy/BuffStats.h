#pragma once

#include "engine/core/Behaviour.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

template <class T>
class GlobalStats;

/// Run-time modifiers of the stat table over T: a full value is the plain value with
/// every buff of that stat applied in list order. Nothing is configured or saved.
template <class T>
class BuffStats : public engine::Behaviour {
 public:
  enum class BuffType { Multiplier = 0, Add = 1 };

  struct Buff {
    /// The stat it applies to.
    T Name{};
    BuffType Type = BuffType::Multiplier;
    /// Factor (Multiplier) or addend (Add).
    float Value = 2.0f;
    /// Duration parameter for timed use, in seconds.
    std::int32_t RemoveTime = 30;
  };

  /// A copy of the list; the buffs themselves are shared.
  std::vector<std::shared_ptr<Buff>> Buffs() const { return _buffs; }
  /// Appends `buff`; the same buff added twice applies twice.
  void AddBuff(std::shared_ptr<Buff> buff) { _buffs.push_back(std::move(buff)); }
  /// Removes the first occurrence of that very buff, if present.
  void RemoveBuff(const std::shared_ptr<Buff>& buff) {
    const auto found = std::find(_buffs.begin(), _buffs.end(), buff);
    if (found != _buffs.end()) _buffs.erase(found);
  }

  /// The stat's value at `level` with the buffs applied.
  float GetFullValue(T name, std::int32_t level) const { return Apply(name, GlobalStats<T>::GetValue(name, level)); }
  /// The same at the stat's current level.
  float GetFullValue(T name) const { return GetFullValue(name, GlobalStats<T>::GetStat(name).Level()); }

  /// `value` with the buffs of `name` applied in list order.
  float Apply(T name, float value) const {
    for (const std::shared_ptr<Buff>& buff : _buffs) {
      if (buff->Name != name) continue;
      value = buff->Type == BuffType::Multiplier ? value * buff->Value : value + buff->Value;
    }
    return value;
  }

 private:
  std::vector<std::shared_ptr<Buff>> _buffs;
};

}  // namespace game
