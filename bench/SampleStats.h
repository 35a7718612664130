#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

/// The sample at `fraction` (0..1) of the sorted samples, nearest rank; `values` not empty.
inline double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

inline double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

}  // namespace bench
