#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/NumberText.h"

#include <functional>
#include <string>

namespace test {

/// Builds a number label (a Text and a NumberText on one UI object) with its settings
/// given before it wakes, as a scene builder would. It starts on the next frame.
inline game::NumberText& MakeLabel(const std::function<void(game::NumberText&)>& settings = {},
                                   engine::Transform* parent = nullptr, const std::string& name = "Label") {
  const engine::Prefab<game::NumberText> prefab([&]() -> engine::GameObject& {
    engine::GameObject& object = engine::CreateUIObject(name, parent);
    object.AddComponent<engine::Text>();
    auto& label = object.AddComponent<game::NumberText>();
    if (settings) settings(label);
    return object;
  });
  return engine::Instantiate(prefab, parent);
}

inline engine::Text& TextOf(const game::NumberText& label) { return *label.GetComponent<engine::Text>(); }

}  // namespace test
