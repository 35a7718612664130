#pragma once

#include <cstdint>

namespace engine {

/// A number that rises with every change of the object tree: an object created,
/// destroyed, re-parented, moved among its siblings, activated or deactivated, or
/// kept alive across loads. Caches of the tree (the UI's canvas order) compare it.
class HierarchyVersion {
 public:
  static std::uint64_t Current();
  /// Called by the tree's own operations.
  static void Bump();
};

}  // namespace engine
