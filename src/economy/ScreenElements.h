#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "ui/NumberText.h"

#include <string>

namespace game {

/// A UI object under `parent` at `position` (canvas units, from its anchor) of `size`.
engine::GameObject& Element(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size);

/// A text element of `fontSize` canvas units.
engine::Text& Label(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                    float fontSize);

/// A plain number label (not translated, no needed part) as the screens' prices use.
NumberText& NumberLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size);

}  // namespace game
