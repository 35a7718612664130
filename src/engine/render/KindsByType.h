#pragma once

#include <typeinfo>
#include <unordered_map>

namespace engine {

/// Remembers what a classification of objects by their dynamic type decided, once per
/// type: dynamic_cast compares type names, far too slow to repeat for every component
/// of every frame, and the answer depends on the dynamic type alone.
template <class Kind>
class KindsByType {
 public:
  /// The kind of `object`: `classify(object)` the first time its dynamic type is seen.
  template <class T, class Classify>
  Kind Of(T& object, Classify classify) {
    const std::type_info* type = &typeid(object);
    if (auto found = _kinds.find(type); found != _kinds.end()) return found->second;
    const Kind kind = classify(object);
    _kinds.emplace(type, kind);
    return kind;
  }

 private:
  std::unordered_map<const std::type_info*, Kind> _kinds;
};

}  // namespace engine
