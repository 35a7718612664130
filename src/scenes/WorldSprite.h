#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/media/SpriteRenderer.h"

#include <string>

namespace game {

/// A sprite on a new child of `parent` (the scene's root when null) at the local
/// `position`, `size` in world units, turned `angle` degrees about z.
engine::SpriteRenderer& WorldSprite(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                    engine::Vector3 position, engine::Vector2 size, engine::Color color, int order,
                                    float angle = 0.0f);

}  // namespace game
