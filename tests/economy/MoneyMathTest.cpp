/*
 * Pins down the integer arithmetic behind balances: sums, differences and products stop at the
 * ends of the 32-bit range, and a take is allowed only when the balance covers it. The functions
 * keep no state, so each test is a table of inputs and expected results.
 */
#include "economy/MoneyMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(MoneyMathTest, SumsSaturateInsteadOfWrapping) {
  struct Case {
    std::int32_t a, b, sum;
  };
  // The limits apply only when the true sum leaves the range: kMin + kMax fits and gives exactly
  // -1.
  const Case cases[] = {
      {5, 7, 12},           {kMax, 1, kMax},    {kMax - 10, 100, kMax}, {kMax, kMax, kMax},
      {kMin, -1, kMin},     {kMin, kMax, -1},   {-5, 3, -2},
  };
  for (const Case& c : cases) EXPECT_EQ(game::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(MoneyMathTest, DifferencesSaturate) {
  // Subtracting a negative number can overflow upwards, so both ends need a check.
  EXPECT_EQ(game::SaturatingSubtract(kMax, -1), kMax);
  EXPECT_EQ(game::SaturatingSubtract(kMin, 1), kMin);
  EXPECT_EQ(game::SaturatingSubtract(17, 11), 6);
}

TEST(MoneyMathTest, ProductsRoundUpAndSaturate) {
  struct Case {
    std::int32_t amount;
    float factor;
    std::int32_t product;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Rounding goes towards positive infinity, which makes 16.5 into 17 but -16.5 into -16. An
  // infinite factor ends at the limit that has the amount's sign.
  const Case cases[] = {
      {11, 1.5f, 17},  // 16.5 rounds up
      {5, 2.0f, 10},
      {10, 0.31f, 4},  // 3.1 rounds up
      {0, 3.0f, 0},
      {-11, 1.5f, -16},  // up is towards zero for a negative product
      {kMax, 2.0f, kMax},
      {kMax, 1.0f, kMax},  // the float nearest kMax is 2^31, already out of range
      {1'500'000'000, 1.5f, kMax},
      {1'000'000, inf, kMax},
      {-1'000'000, inf, kMin},
      {kMin, 2.0f, kMin},
      {0, inf, 0},  // 0 × infinity is not a number: nothing changes
      {40, std::numeric_limits<float>::quiet_NaN(), 40},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::MultiplyRoundUp(c.amount, c.factor), c.product) << c.amount << " x " << c.factor;
  }
}

TEST(MoneyMathTest, TakesNeedANonNegativeAmountTheBalanceCovers) {
  struct Case {
    std::int32_t balance, amount;
    bool ok;
  };
  // The rule is 0 ≤ amount ≤ balance. Taking nothing from an empty or positive balance is fine,
  // but a balance of -1 does not cover even 0.
  const Case cases[] = {
      {10, 10, true}, {10, 11, false}, {10, 0, true},   {10, -1, false},      {0, kMin, false},
      {-1, 0, false}, {kMax, kMax, true}, {kMin, kMax, false}, {5, kMin, false},
  };
  for (const Case& c : cases) EXPECT_EQ(game::CanTake(c.balance, c.amount), c.ok) << c.balance << " - " << c.amount;
}

}  // namespace
