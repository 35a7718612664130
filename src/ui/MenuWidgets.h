#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

/// Building blocks of the game's own menus (boot, hub, travel): canvas units of the
/// 1080x1920 layout, every text looked up by its translation key.
namespace widgets {

/// A screen-space canvas at the scene root; higher orders draw on top.
engine::GameObject& Canvas(const std::string& name, int sortOrder = 0);
/// A UI object anchored (and pivoting) at `anchor` of its parent, `offset` from it.
engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 offset, engine::Vector2 size);
/// A UI object covering its parent, with a plain colour (or a sprite) when given.
engine::GameObject& Fill(const std::string& name, engine::Transform& parent, engine::Color color,
                         const std::string& sprite = {});
/// A label showing `text` as written.
engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 offset,
                    engine::Vector2 size, const std::string& text, float fontSize,
                    engine::Alignment alignment = engine::Alignment::Center);
/// A label showing the translation of `key`, following language changes.
engine::Text& LocalizedLabel(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                             engine::Vector2 offset, engine::Vector2 size, const std::string& key, float fontSize,
                             engine::Alignment alignment = engine::Alignment::Center);
/// A coloured button with the translated `key` as its caption; `onClick` runs on a click.
engine::Button& Button(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                       engine::Vector2 offset, engine::Vector2 size, const std::string& key,
                       std::function<void()> onClick, engine::Color color = engine::Color{0.98f, 0.72f, 0.26f, 1.0f});
/// The text of `key` in the current language.
std::string Tr(const std::string& key);

}  // namespace widgets
}  // namespace game
