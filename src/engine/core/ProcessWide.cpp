#include "engine/core/ProcessWide.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void ProcessWide::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ProcessWide::ResetAll() {
  // Index loop: a reset may register further resets (lazily created state).
  auto& resets = Resets();
  for (std::size_t i = 0; i < resets.size(); ++i) resets[i]();
}

}  // namespace engine
