/*
 * Keeps one global generator state that the other draws consume through NextUInt, so results
 * depend on the seed and on the order of calls. InitState restarts the sequence; a new Runtime
 * first resets it to seed 0, then applies its own seed.
 */
#include "engine/core/Random.h"

#include "engine/core/ProcessWide.h"

#include <cmath>

namespace engine {
namespace {

struct State {
  std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x1BADB002u};
};
State gState;

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// splitmix64 spreads any seed (0 included) over the whole state.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

const ProcessWideReset gReset{[] { Random::InitState(0); }};

}  // namespace

void Random::InitState(std::uint64_t seed) {
  const std::uint64_t a = SplitMix(seed);
  const std::uint64_t b = SplitMix(seed);
  gState.s[0] = static_cast<std::uint32_t>(a);
  gState.s[1] = static_cast<std::uint32_t>(a >> 32);
  gState.s[2] = static_cast<std::uint32_t>(b);
  gState.s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextUInt() {
  std::uint32_t* s = gState.s;
  const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the difference may not fit an int: from -2147483648 to 2147483647 it is
  // 4294967295.
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Lemire's multiply-and-reject: every value of the range equally likely.
  std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    // This equals 2^32 mod span: for span 6 it is 4, so low values 0 to 3 are redrawn.
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach 1.
float Random::value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() {
  const float angle = value() * 6.28318530718f;
  // The root evens out the area: a draw of 0.25 gives radius 0.5, which encloses a quarter of the
  // circle.
  const float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::insideUnitSphere() {
  // Draws from the enclosing cube until a point falls in the sphere, so the number of random
  // values used varies.
  while (true) {
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace engine
