#pragma once

#include <algorithm>
#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Micros(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

/// How two worlds compared in one run share it.
struct Turns {
  int warmUp = 100;     // steps of each world before any is measured
  int measured = 1000;  // measured steps of each world
  /// Steps a world takes before the other takes its turn. With 1 the two alternate
  /// every step and each starts its step with the other's data in the caches, which
  /// no game sees (it holds one world); longer turns keep each world's data warm
  /// while both still share the machine's load across the run.
  int block = 50;
};

/// Calls `ours(step, measured)` and `bare(step, measured)` for every step of each
/// world, in turns of `turns.block` steps, ours first; `measured` is false during
/// the warm-up.
template <class Ours, class Bare>
void TakeTurns(const Turns& turns, Ours&& ours, Bare&& bare) {
  const int total = turns.warmUp + turns.measured;
  const int block = std::max(1, turns.block);
  for (int start = 0; start < total; start += block) {
    const int end = std::min(total, start + block);
    for (int step = start; step < end; ++step) ours(step, step >= turns.warmUp);
    for (int step = start; step < end; ++step) bare(step, step >= turns.warmUp);
  }
}

}  // namespace bench
