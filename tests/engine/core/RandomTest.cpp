/*
 * Checks the bounds, the spread and the repeatability of the random numbers, all drawn through
 * static calls that share one seeded state.
 */
#include "engine/core/Random.h"
#include "support/RuntimeFixture.h"

#include <array>

namespace {

using RandomTest = test::RuntimeTest;

TEST_F(RandomTest, IntegerRangeExcludesTheUpperBoundAndIsEven) {
  std::array<int, 4> counts{};
  for (int i = 0; i < 40000; ++i) {
    const int v = engine::Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    // Values 3 to 6 land in slots 0 to 3.
    ++counts[static_cast<std::size_t>(v - 3)];
  }
  // 40000 draws over four values give 10000 each on average, and 600 is the allowed drift.
  for (int c : counts) EXPECT_NEAR(c, 10000, 600);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

TEST_F(RandomTest, FloatRangeStaysInsideBothEnds) {
  for (int i = 0; i < 10000; ++i) {
    const float v = engine::Random::Range(-2.0f, 2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 2.0f);
  }
  for (int i = 0; i < 1000; ++i) ASSERT_LE(engine::Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
}

TEST_F(RandomTest, SameSeedSameSequence) {
  engine::Random::InitState(42);
  const int a = engine::Random::Range(0, 1000000);
  const float b = engine::Random::value();
  engine::Random::InitState(42);
  EXPECT_EQ(engine::Random::Range(0, 1000000), a);
  EXPECT_EQ(engine::Random::value(), b);
}

}  // namespace
