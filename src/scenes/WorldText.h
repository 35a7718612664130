#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// A centred text drawn in the world (no canvas above it) on a new child of `parent` (the
/// scene's root when null) at the local `position`; `size` and `fontSize` in world units.
engine::Text& WorldText(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                        engine::Vector2 size, float fontSize);

}  // namespace game
