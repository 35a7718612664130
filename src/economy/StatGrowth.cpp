/*
 * Computes a stat's value from its table or, past the table's end, from its growth rule.
 */
#include "economy/StatGrowth.h"

#include <cmath>
#include <cstddef>

namespace game {

float StatValue(const std::vector<float>& values, StatIncrementType rule, float d, float i, std::int32_t level) {
  if (level >= 0 && static_cast<std::size_t>(level) < values.size()) return values[static_cast<std::size_t>(level)];
  switch (rule) {
    case StatIncrementType::Linear:
      // The first level adds nothing: d 10 and i 2 give 10 at level 1 and 14 at level 3.
      return d + i * static_cast<float>(level - 1);
    case StatIncrementType::Sqrt:
      return static_cast<float>(static_cast<double>(d) - std::sqrt(static_cast<double>(level - 1)) / static_cast<double>(i));
    case StatIncrementType::Log:
      return d;
    case StatIncrementType::Pow:
      return static_cast<float>(static_cast<double>(d) + std::pow(static_cast<double>(level), static_cast<double>(i)));
  }
  return d;
}

}  // namespace game
