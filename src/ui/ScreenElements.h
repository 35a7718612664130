#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "ui/NumberText.h"

#include <string>

namespace game {

/// The colours the game's screens share.
namespace screen_colors {
inline const engine::Color kWindow{0.03f, 0.14f, 0.22f, 0.97f};
inline const engine::Color kButton{0.12f, 0.45f, 0.6f, 1.0f};
inline const engine::Color kClose{0.75f, 0.22f, 0.2f, 1.0f};
}  // namespace screen_colors

/// A UI object under `parent` at `position` (canvas units, from its anchor) of `size`.
engine::GameObject& Element(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size);

/// A text element of `fontSize` canvas units.
engine::Text& Label(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                    float fontSize);

/// A picture that takes no taps; an emoji or round sprite keeps its square shape inside
/// a box of another shape. An empty `sprite` draws a rectangle of `color`.
engine::Image& Picture(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                       engine::Vector2 size, const std::string& sprite, engine::Color color = engine::Color::white);

/// A plain white number label (not translated, no needed part) as the screens' prices use.
NumberText& NumberLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size);

/// A centred label showing the translation of `key`, following language changes.
engine::Text& LocalizedLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, float fontSize, const std::string& key);

/// A button drawn as a rectangle of `color`.
engine::Button& ColoredButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size, engine::Color color);

/// Moves the UI element of `component` to `position` (canvas units, from its anchor).
void Place(engine::Component& component, engine::Vector2 position);

/// A full-screen dimmer that takes every click meant for what lies behind it.
engine::GameObject& Dimmer(const std::string& name, engine::Transform* parent);

/// The window of the screen `screen` (a Dimmer): a centred "Window" of `size` with the
/// translated title `titleKey` along its top and a close button that hides `screen`.
engine::Transform& ScreenWindow(engine::GameObject& screen, engine::Vector2 size, const std::string& titleKey);

}  // namespace game
