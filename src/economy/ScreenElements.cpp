/*
 * Builds screen elements in layers: Element creates and places an object, Label adds text to it,
 * and NumberLabel adds a number component on top of that. Each returns a reference to what it
 * added, so the caller can go on configuring it.
 */
#include "economy/ScreenElements.h"

#include "engine/ui/RectTransform.h"

namespace game {

engine::GameObject& Element(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size) {
  engine::GameObject& object = engine::CreateUIObject(name, parent);
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

engine::Text& Label(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                    float fontSize) {
  auto& text = Element(name, parent, position, size).AddComponent<engine::Text>();
  text.fontSize = fontSize;
  return text;
}

NumberText& NumberLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size) {
  engine::Text& text = Label(name, parent, position, size, 32.0f);
  // Sits on the same object as the text, whose size is fixed at 32 for every number label.
  auto& number = text.gameObject().AddComponent<NumberText>();
  number._localize = false;
  number._showNeededNumber = false;
  return number;
}

}  // namespace game
