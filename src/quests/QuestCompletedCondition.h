#pragma once

#include <cstdint>

namespace game {

/// The test a quest's new progress p must pass against its target t to complete.
enum class QuestCompletedCondition : std::int32_t {
  Less = 0,          ///< p < t
  LessOrEqual = 1,   ///< p <= t
  Equal = 2,         ///< p == t
  MoreOrEqual = 3,   ///< p >= t
  More = 4,          ///< p > t
  NotEqual = 5,      ///< p != t
};

/// Whether `progress` completes a quest of `target` under `condition`.
constexpr bool ConditionHolds(QuestCompletedCondition condition, std::int32_t progress, std::int32_t target) {
  switch (condition) {
    case QuestCompletedCondition::Less: return progress < target;
    case QuestCompletedCondition::LessOrEqual: return progress <= target;
    case QuestCompletedCondition::Equal: return progress == target;
    case QuestCompletedCondition::MoreOrEqual: return progress >= target;
    case QuestCompletedCondition::More: return progress > target;
    case QuestCompletedCondition::NotEqual: return progress != target;
  }
  return false;
}

}  // namespace game
