#pragma once

#include <cstdint>

namespace game {

// Balances are 32-bit in the save record. A large reward or a repeated multiplier must
// never wrap a balance into a negative number, so every sum and product saturates.

/// `value` clamped to the 32-bit range.
std::int32_t SaturateToInt32(std::int64_t value);
/// a + b, saturated.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
/// a - b, saturated.
std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b);
/// amount × factor formed in single precision and rounded up (11 × 1.5 → 17),
/// saturated; a product that is not a number (a NaN factor, 0 × infinity) leaves
/// `amount` as it is.
std::int32_t MultiplyRoundUp(std::int32_t amount, float factor);
/// amount × factor formed in single precision and truncated toward zero, saturated in
/// the same way.
std::int32_t MultiplyRoundDown(std::int32_t amount, float factor);
/// Whether `amount` can be taken from `balance`: never a negative amount, never more
/// than the balance.
bool CanTake(std::int32_t balance, std::int32_t amount);

}  // namespace game
