#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Thrown when code reaches through a Ref whose object is gone; that is a bug in
/// the caller, who must test the Ref first.
class DeadRefError : public std::logic_error {
 public:
  DeadRefError() : std::logic_error("access through a Ref to a destroyed object") {}
};

/// A weak handle to a scene object: turns false the moment the object is destroyed,
/// so a destroyed object can never be read through it. Hold scene objects beyond
/// the current call only like this.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object) {        // NOLINT(google-explicit-constructor)
    if (object) {
      _object = object;
      _life = static_cast<const Object*>(object)->Lifeline();
    }
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _object(other.Get()), _life(other._life) {  // NOLINT(google-explicit-constructor)
    if (!_object) _life.reset();
  }

  /// The object, or nullptr once it is destroyed.
  T* Get() const { return (_life && _life->alive) ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  void Reset() {
    _object = nullptr;
    _life.reset();
  }

  /// Identity: two Refs are equal when they were made from the same object, alive or not.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(_object) == static_cast<const void*>(other._object) && _life == other._life;
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T& Checked() const {
    T* object = Get();
    if (!object) throw DeadRefError();
    return *object;
  }

  T* _object = nullptr;
  std::shared_ptr<detail::Lifeline> _life;
};

}  // namespace engine
