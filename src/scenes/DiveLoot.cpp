/*
 * Assembles the pickups of the dive. BuildDiveLoot creates the spawner's object and gives it a
 * prefab made from BuildPickup, which puts together one whole pickup and returns its root. The
 * loot component gets its picture and star row there, and its can-interact event tints the glow.
 */
#include "scenes/DiveLoot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "scenes/WorldSprite.h"

namespace game {

namespace {

// Above the props, under the diver.
constexpr int kLootOrder = 6;
constexpr int kMaxStars = 3;
// The trigger reaches past the glow, whose half-width is 1.3 / 2 = 0.65, so contact starts before
// the diver touches the picture.
constexpr float kReach = 0.9f;
const engine::Color kGlow{1.0f, 1.0f, 0.85f, 0.22f};
const engine::Color kGlowCurrent{1.0f, 1.0f, 0.6f, 0.5f};

engine::GameObject& BuildPickup() {
  engine::GameObject& object = engine::CreateGameObject("Loot");
  engine::Transform* root = &object.transform();
  engine::SpriteRenderer& glow = WorldSprite("Glow", root, "dive_circle", {0.0f, 0.0f, 0.01f}, {1.3f, 1.3f}, kGlow, kLootOrder);
  engine::SpriteRenderer& image = WorldSprite("Image", root, "dive_glow", {0.0f, 0.0f, 0.0f}, {0.95f, 0.95f},
                                              engine::Color::white, kLootOrder);
  engine::GameObject& stars = engine::CreateGameObject("Stars", root);
  stars.transform().SetLocalPosition({0.0f, -0.7f, 0.0f});
  // Subtracting 1, the middle index of three, centres the row: x is -0.3, 0 and 0.3. Another
  // kMaxStars needs another offset.
  for (int i = 0; i < kMaxStars; ++i)
    WorldSprite("Star", &stars.transform(), "loot_star", {(static_cast<float>(i) - 1.0f) * 0.3f, 0.0f, 0.0f},
                {0.28f, 0.28f}, engine::Color::white, kLootOrder);
  auto& trigger = object.AddComponent<engine::CircleCollider2D>();
  trigger.SetRadius(kReach);
  trigger.SetIsTrigger(true);
  auto& loot = object.AddComponent<Loot>();
  loot._image = &image;
  loot._stars = &stars.transform();
  engine::Ref<engine::SpriteRenderer> look = &glow;
  loot._onCanInteract.Bind(look, [look](bool current) { look->color = current ? kGlowCurrent : kGlow; }).Release();
  // A slow bob, so a pickup reads as something loose in the water.
  engine::Tweens::LocalMoveY(image.transform(), 0.12f, 1.2f).SetLoops(-1, engine::LoopType::Yoyo);
  return object;
}

}  // namespace

LootSpawner& BuildDiveLoot() {
  auto& spawner = engine::CreateGameObject("LootSpawner").AddComponent<LootSpawner>();
  spawner._lootPrefab = engine::Prefab<Loot>(BuildPickup);
  return spawner;
}

}  // namespace game
