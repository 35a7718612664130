/*
 * Creates a game object with a sprite renderer in one call and returns the renderer, through which
 * the caller can go on changing the look or reach the object.
 */
#include "scenes/WorldSprite.h"

#include "engine/core/GameObject.h"

namespace game {

engine::SpriteRenderer& WorldSprite(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                    engine::Vector3 position, engine::Vector2 size, engine::Color color, int order,
                                    float angle) {
  engine::GameObject& object = engine::CreateGameObject(name, parent);
  object.transform().SetLocalPosition(position);
  // Only the z angle is ever set, which keeps the sprite flat in the x-y plane.
  if (angle != 0.0f) object.transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.size = size;
  renderer.color = color;
  renderer.sortingOrder = order;
  return renderer;
}

}  // namespace game
