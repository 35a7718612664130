#pragma once

#include "economy/BuffStats.h"
#include "economy/StatGrowth.h"
#include "economy/StatIncrementType.h"
#include "economy/StatText.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "engine/data/TranslationKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "ui/LabelLocalization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The table of leveled stats over an enumeration T (T needs a NameOf(T) found by
/// lookup). Levels persist in the preference store under "SpellLevel_" + type name,
/// written on every change and committed by the end-of-frame flush. The static
/// operations use the component that woke last. Main thread only.
template <class T>
class GlobalStats : public engine::Behaviour {
 public:
  using StatIncrementType = game::StatIncrementType;

  /// One leveled stat, configured in the scene.
  class Stat {
   public:
    std::int32_t _level = 1;
    T _type{};
    /// Display name; its translation key is also the base of the description key.
    std::string _name = "Fireball";
    /// Designer note; the shown text is the translated description.
    std::string _description = "Fireball";
    /// Sprite name of the icon.
    std::string _sprite;
    StatIncrementType _incrementType = StatIncrementType::Linear;
    /// Value at level 1 and base of the rule.
    float _defaultValue = 10.0f;
    /// Parameter of the rule.
    float _increment = 1.0f;
    /// Fixed values indexed by level; the rule applies from the table's length on.
    std::vector<float> _values;

    std::int32_t Level() const { return _level; }
    T Type() const { return _type; }
    const std::string& Name() const { return _name; }
    const std::string& Sprite() const { return _sprite; }
    float DefaultValue() const { return _defaultValue; }
    float Increment() const { return _increment; }
    float Value() const { return GetValue(_level); }

    float GetValue(std::int32_t level) const { return StatValue(_values, _incrementType, _defaultValue, _increment, level); }
    /// Raises the level by one and stores it.
    void AddLevel() { SetLevel(_level + 1); }
    /// Sets the level and stores it; no bound is applied.
    void SetLevel(std::int32_t value) {
      _level = value;
      engine::PlayerPrefs::SetInt(GetSaveString(), _level);
    }
    std::string GetSaveString() const { return StatSaveKey(NameOf(_type)); }

    /// The translated "<name key>_description" with its placeholders filled in.
    std::string Description() const {
      const std::string text = LabelLocalization::Translate(engine::TranslationKey(_name) + "_description");
      return ReplaceStatPlaceholders(text, GetValue(_level), _level, GetValue(_level + 1));
    }
    /// The description up to its "/"; with `fullDescription` the rest follows, coloured.
    std::string GetDescription(bool fullDescription) const { return SplitStatDescription(Description(), fullDescription); }
  };

  /// The stats in display order (scene setting).
  std::vector<std::shared_ptr<Stat>> _statsList;
  /// The buff table; without one full values are plain values.
  engine::Ref<BuffStats<T>> _buffs;

  /// Raised with the type whenever AddLevel or SetLevel changes a level.
  inline static engine::StaticEvent<T> OnUpgrade;

  /// The live table, or null.
  static GlobalStats* Instance() { return Shared().Get(); }
  /// A copy of the live table's list (the stats themselves are shared).
  static std::vector<std::shared_ptr<Stat>> Stats() { return Live()._statsList; }
  static bool HasStat(T name) { return Instance() && Instance()->_stats.contains(name); }
  /// The stat; the type must be present (throws otherwise).
  static Stat& GetStat(T name) { return *Live()._stats.at(name); }
  static float GetValue(T name, std::int32_t level) { return GetStat(name).GetValue(level); }
  static float GetValue(T name) { return GetStat(name).Value(); }
  static float GetFullValue(T name) { return GetFullValue(name, GetStat(name).Level()); }
  static float GetFullValue(T name, std::int32_t level) {
    const float value = GetValue(name, level);
    return Live()._buffs ? Live()._buffs->Apply(name, value) : value;
  }
  static void AddLevel(T name) {
    GetStat(name).AddLevel();
    OnUpgrade.Invoke(name);
  }
  static void SetLevel(T name, std::int32_t level) {
    GetStat(name).SetLevel(level);
    OnUpgrade.Invoke(name);
  }

  /// Reads each stat's stored level (its configured level by default), writes it back
  /// and indexes the stat under its type; a later stat of a type replaces an earlier one.
  void SetStats(const std::vector<std::shared_ptr<Stat>>& statsList) {
    for (const std::shared_ptr<Stat>& stat : statsList) {
      stat->SetLevel(engine::PlayerPrefs::GetInt(stat->GetSaveString(), stat->_level));
      _stats[stat->_type] = stat;
    }
  }

  /// Adds a plain Linear stat (default 10, increment 1, level 1 unless stored) for each
  /// listed type that has none yet.
  void SetStats(const std::vector<T>& types) {
    for (T type : types) {
      if (_stats.contains(type)) continue;
      const bool listed = std::any_of(_statsList.begin(), _statsList.end(),
                                      [type](const std::shared_ptr<Stat>& stat) { return stat->_type == type; });
      if (listed) continue;
      auto stat = std::make_shared<Stat>();
      stat->_name = std::string(NameOf(type));
      stat->_type = type;
      stat->_description = "description";
      stat->_level = engine::PlayerPrefs::GetInt(stat->GetSaveString(), 1);
      _statsList.push_back(stat);
      _stats[type] = stat;
    }
  }

  /// One "<type>: <full value>" line per indexed stat.
  std::string ToString() const {
    std::string text;
    for (const auto& [type, stat] : _stats) {
      if (!text.empty()) text += '\n';
      const float value = stat->GetValue(stat->_level);
      text += fmt::format("{}: {}", NameOf(type), _buffs ? _buffs->Apply(type, value) : value);
    }
    return text;
  }

  void Awake() override {
    Shared() = this;
    SetStats(_statsList);
  }

  void OnDestroy() override {
    if (Shared() == this) Shared() = nullptr;
  }

 private:
  static engine::Ref<GlobalStats>& Shared() {
    static engine::Ref<GlobalStats> instance;
    static engine::ProcessWideReset reset{[] { instance = nullptr; }};
    return instance;
  }
  /// The live table; asking without one is a caller error (throws).
  static GlobalStats& Live() { return *Shared(); }

  std::map<T, std::shared_ptr<Stat>> _stats;
};

}  // namespace game
