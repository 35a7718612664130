#pragma once

#include "engine/core/Component.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

/// dynamic_cast<T*>(component), with the answer per concrete type remembered: the UI
/// asks every object each frame for components it mostly lacks, and a failing
/// dynamic_cast walks the whole class tree comparing type names.
template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  thread_local std::unordered_map<const std::type_info*, bool> isT;
  const std::type_info* type = &typeid(*component);
  const auto known = isT.find(type);
  if (known != isT.end() && !known->second) return nullptr;
  T* cast = dynamic_cast<T*>(component);
  if (known == isT.end()) isT.emplace(type, cast != nullptr);
  return cast;
}

}  // namespace engine
