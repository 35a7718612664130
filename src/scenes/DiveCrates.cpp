/*
 * Turns each crate position of the level into a wooden box with a hinged lid, a trigger and a
 * Crate component. The Crate decides what happens; the handlers bound here only show it, by
 * recolouring the box, swinging the lid or sending up a gem with its count.
 */
#include "scenes/DiveCrates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "scenes/WorldSprite.h"
#include "scenes/WorldText.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::GameObject;

// Box, slats, band and lid share this order and are layered by small steps in z; the rising gem
// draws two above them.
constexpr int kCrateOrder = 5;
// Twice the half width of the box (0.65), so the diver needn't touch the crate to reach it.
constexpr float kReach = 1.3f;
const Color kWood{0.55f, 0.36f, 0.2f, 1.0f};
const Color kWoodDark{0.38f, 0.24f, 0.13f, 1.0f};
const Color kWoodCurrent{0.75f, 0.52f, 0.3f, 1.0f};
const Color kOpened{0.42f, 0.32f, 0.26f, 1.0f};

// A gem and its count float up from the crate and fade.
void ShowGems(engine::Transform& crate, std::int32_t gems) {
  GameObject& rise = engine::CreateGameObject("GemsFound");
  const engine::Vector3 at = crate.position();
  rise.transform().SetPosition({at.x, at.y + 1.0f, -0.2f});
  WorldSprite("Gem", &rise.transform(), "currency_gems", {-0.35f, 0.0f, 0.0f}, {0.7f, 0.7f}, Color::white, kCrateOrder + 2);
  WorldText("Count", &rise.transform(), {0.45f, 0.0f, 0.0f}, {1.2f, 0.6f}, 0.5f).SetText("+" + std::to_string(gems));
  engine::Tweens::MoveY(rise.transform(), at.y + 3.0f, 1.6f);
  // Matches the length of the rise, which covers 2 units in 1.6 seconds; change both together. The
  // object has no parent, so nothing else removes it with the crate.
  engine::Destroy(rise, 1.6f);
}

}  // namespace

// Returns the crates in the order of the level's positions; an empty list gives an empty result.
std::vector<Crate*> BuildDiveCrates(const DiveLevel& level, const std::vector<const Ingredient*>& ingredients) {
  std::vector<Crate*> crates;
  GameObject& parent = engine::CreateGameObject("Crates");
  for (const engine::Vector2 position : level._crates) {
    GameObject& object = engine::CreateGameObject("Crate", &parent.transform());
    object.transform().SetPosition({position.x, position.y, 0.0f});
    engine::Transform* root = &object.transform();
    engine::SpriteRenderer& box = WorldSprite("Box", root, "dive_rounded", {0.0f, -0.1f, 0.0f}, {1.3f, 0.8f}, kWood, kCrateOrder);
    for (float x : {-0.4f, 0.4f})
      WorldSprite("Slat", root, "dive_rect", {x, -0.1f, -0.01f}, {0.12f, 0.8f}, kWoodDark, kCrateOrder);
    WorldSprite("Band", root, "dive_rect", {0.0f, -0.1f, -0.01f}, {1.3f, 0.1f}, kWoodDark, kCrateOrder);
    // The lid hinges on its left end, so it swings open upwards.
    GameObject& hinge = engine::CreateGameObject("Lid", root);
    hinge.transform().SetLocalPosition({-0.7f, 0.35f, -0.02f});
    // The 0.7 cancels the hinge's -0.7, so the closed board is centred and overhangs the 1.3 wide
    // box by 0.075 on each side.
    WorldSprite("Board", &hinge.transform(), "dive_rounded", {0.7f, 0.0f, 0.0f}, {1.45f, 0.26f}, kWoodDark, kCrateOrder);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(kReach);
    trigger.SetIsTrigger(true);
    auto& crate = object.AddComponent<Crate>();
    // Shared with the oxygen settings: tuning that hold time changes the crates too.
    crate._waitTime = level._oxygen._holdTime;
    crate._ingredients = ingredients;
    engine::Ref<engine::SpriteRenderer> look = &box;
    engine::Ref<Crate> self = &crate;
    // Without the Interactable check, the diver swimming away from a used crate could paint kWood
    // over its kOpened.
    crate._onCanInteract.Bind(look, [look, self](bool current) {
      if (self && self->Interactable()) look->color = current ? kWoodCurrent : kWood;
    }).Release();
    engine::Ref<engine::Transform> lid = &hinge.transform();
    crate._onInteraction.Bind(look, [look, lid] {
      look->color = kOpened;
      if (lid) engine::Tweens::LocalRotate(*lid, {0.0f, 0.0f, 70.0f}, 0.5f);
    }).Release();
    engine::Ref<engine::Transform> place = root;
    crate._onGemsFound.Bind(place, [place](std::int32_t gems) { ShowGems(*place, gems); }).Release();
    crates.push_back(&crate);
  }
  return crates;
}

}  // namespace game
