/*
 * Builds the log text for a callback that threw: the exception's message, plus the type and
 * hierarchy path of the object it belongs to.
 */
#include "engine/core/CallbackGuard.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // Falls back to the raw type name when demangling fails.
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  // Each ancestor is put in front: 'Child' under 'Root' becomes 'Root/Child'.
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

}  // namespace

std::string CallbackGuard::Describe(const Object* where) {
  // A null pointer fails both casts and ends as "no object".
  if (const auto* component = dynamic_cast<const Component*>(where))
    return TypeName(typeid(*component)) + " on '" + PathOf(component->gameObject()) + "'";
  if (const auto* object = dynamic_cast<const GameObject*>(where)) return "'" + PathOf(*object) + "'";
  return "no object";
}

void CallbackGuard::Report(const Object* where, std::string_view callback, std::exception_ptr error) noexcept {
  try {
    // This text stays when the exception doesn't derive from std::exception.
    std::string what = "an unknown exception";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    Log::Error("{} of {} failed: {}", callback, Describe(where), what);
  } catch (...) {
    // Logging itself failed (out of memory): the frame still goes on.
  }
}

}  // namespace engine
