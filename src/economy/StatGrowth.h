#pragma once

#include "economy/StatIncrementType.h"

#include <cstdint>
#include <vector>

namespace game {

/// A stat's value at `level`: the fixed table while `level` is below its length
/// (index 0 stands for level 0), then the rule on the default value `d` and the
/// increment `i`: Linear d + i(L − 1); Sqrt d − √(L − 1) / i (falls with the level);
/// Log d; Pow d + L^i. A negative level is a caller error.
float StatValue(const std::vector<float>& values, StatIncrementType rule, float d, float i, std::int32_t level);

}  // namespace game
