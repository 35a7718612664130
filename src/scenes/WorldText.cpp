/*
 * Creates a text object for use in the world and returns its text component still empty, so the
 * caller supplies the words.
 */
#include "scenes/WorldText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Text& WorldText(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                        engine::Vector2 size, float fontSize) {
  engine::GameObject& object = engine::CreateUIObject(name, parent);
  // The cast relies on CreateUIObject giving the object a RectTransform; a plain game object would
  // make it invalid.
  auto& rect = static_cast<engine::RectTransform&>(object.transform());
  rect.SetSizeDelta(size);
  rect.SetLocalPosition(position);
  auto& text = object.AddComponent<engine::Text>();
  text.fontSize = fontSize;
  text.alignment = engine::Alignment::Center;
  text.raycastTarget = false;
  return text;
}

}  // namespace game
