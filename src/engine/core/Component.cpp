/*
 * A component has no name of its own; it reports its object's.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::string& Component::name() const { return _gameObject->name(); }

}  // namespace engine
