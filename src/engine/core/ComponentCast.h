#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// dynamic_cast<T*>(component), with the answer per concrete type remembered: the UI
/// and the physics ask objects for components many times a frame, and dynamic_cast
/// walks the class tree. Where T sits inside a concrete type never changes, so one
/// cast per type finds it for good.
template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  constexpr std::ptrdiff_t kNotT = std::numeric_limits<std::ptrdiff_t>::min();
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* type = &typeid(*component);
  auto known = offsets.find(type);
  if (known == offsets.end()) {
    T* cast = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotT;
    known = offsets.emplace(type, offset).first;
  }
  if (known->second == kNotT) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
}

}  // namespace engine
