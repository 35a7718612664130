#include "engine/ui/RaycastVersion.h"

namespace engine {
namespace {

// Only ever compared for equality, so it needs no reset between Runtimes.
std::uint64_t gVersion = 0;

}  // namespace

std::uint64_t RaycastVersion::Current() { return gVersion; }

void RaycastVersion::Bump() { ++gVersion; }

}  // namespace engine
