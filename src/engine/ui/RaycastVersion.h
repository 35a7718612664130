#pragma once

#include <cstdint>

namespace engine {

/// A number that rises with every change that can alter what a pointer hits, apart
/// from the object tree (HierarchyVersion): a rectangle moved or resized, a graphic,
/// group or mask enabled or disabled, a raycast flag written. The hover raycast of a
/// pointer that stands still reuses its answer while this and the tree stay the same.
class RaycastVersion {
 public:
  static std::uint64_t Current();
  /// Called by the UI's own operations.
  static void Bump();
};

/// A bool member the raycast reads (Graphic::raycastTarget, CanvasGroup::blocksRaycasts,
/// ...): reads and assigns as a bool, and a write that changes it raises RaycastVersion.
class RaycastFlag {
 public:
  constexpr RaycastFlag(bool value) : _value(value) {}  // NOLINT: reads as the bool it stands for
  RaycastFlag& operator=(bool value) {
    if (value != _value) {
      _value = value;
      RaycastVersion::Bump();
    }
    return *this;
  }
  constexpr operator bool() const { return _value; }  // NOLINT: reads as the bool it stands for

 private:
  bool _value;
};

}  // namespace engine
