#include "economy/MoneyMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int32_t SaturateToInt32(std::int64_t value) { return static_cast<std::int32_t>(std::clamp(value, kMin, kMax)); }

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  return SaturateToInt32(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b) {
  return SaturateToInt32(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}

namespace {

// `amount` as it is for a product that is not a number, else the product saturated.
std::int32_t SaturateProduct(std::int32_t amount, float product) {
  if (std::isnan(product)) return amount;
  // Compared in double: the float nearest to the int32 maximum is already out of range.
  const double wide = static_cast<double>(product);
  if (wide >= static_cast<double>(kMax)) return static_cast<std::int32_t>(kMax);
  if (wide <= static_cast<double>(kMin)) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(product);
}

}  // namespace

std::int32_t MultiplyRoundUp(std::int32_t amount, float factor) {
  return SaturateProduct(amount, std::ceil(static_cast<float>(amount) * factor));
}

std::int32_t MultiplyRoundDown(std::int32_t amount, float factor) {
  return SaturateProduct(amount, std::trunc(static_cast<float>(amount) * factor));
}

bool CanTake(std::int32_t balance, std::int32_t amount) {
  return amount >= 0 && static_cast<std::int64_t>(balance) - static_cast<std::int64_t>(amount) >= 0;
}

}  // namespace game
