#include "engine/core/HierarchyVersion.h"

namespace engine {
namespace {

// Only ever compared for equality, so it needs no reset between Runtimes.
std::uint64_t gVersion = 0;

}  // namespace

std::uint64_t HierarchyVersion::Current() { return gVersion; }

void HierarchyVersion::Bump() { ++gVersion; }

}  // namespace engine
