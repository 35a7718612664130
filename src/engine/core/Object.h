#pragma once

#include <memory>

namespace engine {

namespace detail {
/// Shared between an object and every Ref to it.
struct Lifeline {
  bool alive = true;   // false from the moment the object is destroyed
  bool freed = false;  // true once its memory is gone
};
}  // namespace detail

/// Base of everything that lives in a scene (game objects and components). Not
/// copyable; reached from other objects only through Ref<T>.
class Object {
 public:
  Object() : _life(std::make_shared<detail::Lifeline>()) {}
  virtual ~Object() {
    _life->alive = false;
    _life->freed = true;
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False from the moment Destroy() was called on this object or an owner of it,
  /// although the memory stays valid until the end of the frame.
  bool IsAlive() const { return _alive; }
  const std::shared_ptr<detail::Lifeline>& Lifeline() const { return _life; }

 protected:
  void MarkDead() {
    _alive = false;
    _life->alive = false;
  }

 private:
  std::shared_ptr<detail::Lifeline> _life;
  // The lifeline's flag, kept here too: hot loops ask every object whether it lives,
  // and the lifeline sits in a block of its own.
  bool _alive = true;
};

}  // namespace engine
