/*
 * Turns a DiveLevel into the visible and solid world of a dive. BuildDiveWorld lays down the water
 * and light, then the rock chains with their colliders, the surface barrier, boulders,
 * decorations, air barrels and the boat. FillChain supplies the picture of the rock behind a
 * chain's line, while the collision comes from the chain's own edge collider. Chain, boulder and
 * barrel positions are used directly as world coordinates, so the Sea and Rock parents have to
 * stay at the origin. The returned DiveWorld points to the objects later code needs.
 */
#include "scenes/DiveWorld.h"

#include "dive/AirBarrel.h"
#include "dive/BoatLadder.h"
#include "engine/math/Mathf.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "scenes/WorldSprite.h"

#include <cmath>
#include <string>

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Draw order of the world's layers: water behind everything, distant rock, near rock,
// props, then the player (10 and up).
constexpr int kWaterOrder = -100;
constexpr int kLightOrder = -90;
// Decorations with a positive z go here, behind the rock; the others use kPropOrder.
constexpr int kFarOrder = -50;
constexpr int kRockOrder = 0;
constexpr int kBoulderOrder = 1;
// The boat adds 8 and 9 to this, giving 13 and 14, which puts it above the layer where the player
// starts.
constexpr int kPropOrder = 5;

void BuildWater(const DiveLevel& level, engine::Transform& parent) {
  // Adds 30 units beyond each side of the level. With sides at -40 and 40 the width is 140 around
  // centre 0.
  const float width = level._right - level._left + 60.0f;
  const float centre = (level._left + level._right) * 0.5f;
  // The sky is 40 high and centred 20 above the surface, so its lower edge lies exactly on the
  // water line.
  WorldSprite("Sky", &parent, "dive_rect", {centre, level._surfaceLevel + 20.0f, 0.5f}, {width, 40.0f},
         level._look._skyColor, kWaterOrder);
  // The surface: a bright line, a glow just below it and slanted rays fading down.
  WorldSprite("SurfaceLine", &parent, "dive_rect", {centre, level._surfaceLevel, 0.4f}, {width, 0.18f},
         {1.0f, 1.0f, 1.0f, 0.7f}, kLightOrder);
  WorldSprite("SurfaceGlow", &parent, "dive_rect", {centre, level._surfaceLevel - 2.5f, 0.4f}, {width, 5.0f},
         {1.0f, 1.0f, 1.0f, 0.12f}, kLightOrder);
  int ray = 0;
  for (float x = level._left + 6.0f; x < level._right; x += 11.0f, ++ray) {
    // The tilt repeats every three rays as -4, 4 and 12 degrees, while the width alternates
    // between 1.2 and 2.0, so the pattern repeats only after six rays.
    const float tilt = static_cast<float>(ray % 3 - 1) * 8.0f + 4.0f;
    WorldSprite("LightRay", &parent, "dive_rect", {x, level._surfaceLevel - 14.0f, 0.4f}, {1.2f + static_cast<float>(ray % 2) * 0.8f, 30.0f},
           {1.0f, 1.0f, 0.9f, 0.07f}, kLightOrder, tilt);
  }
}

}  // namespace

// Draws nothing for a chain of fewer than two points. Otherwise each segment yields a slanted
// slab, a box, or both, all without colliders.
void FillChain(const DiveLevel::Chain& chain, engine::Transform& parent) {
  // The rock is drawn segment by segment in a frame where the solid side is "down":
  // a slab under each segment reaching its lower end (rotated to the segment), then a
  // box from there to the fill limit. Left and right fills swap the axes.
  const bool vertical = chain._fill == DiveLevel::FillSide::Left || chain._fill == DiveLevel::FillSide::Right;
  // The sign flips the frame so that solid always lies towards smaller y. For a Right fill the
  // world point (30, -10) becomes (-10, -30) in the frame, and a fill limit of 50 becomes -50,
  // which is further down.
  const float sign = (chain._fill == DiveLevel::FillSide::Below || chain._fill == DiveLevel::FillSide::Left) ? 1.0f : -1.0f;
  auto toFrame = [&](Vector2 p) { return vertical ? Vector2{p.y, p.x * sign} : Vector2{p.x, p.y * sign}; };
  // Exact inverse of toFrame, because sign times sign is 1; the two must be changed together.
  auto fromFrame = [&](Vector2 p) { return vertical ? Vector2{p.y * sign, p.x} : Vector2{p.x, p.y * sign}; };
  const float limit = chain._fillTo * sign;
  auto place = [&](Vector2 framePoint, Vector2 frameSize, float frameAngle) {
    const Vector2 world = fromFrame(framePoint);
    // With swapped axes the length runs along the sprite's height, so width and height trade
    // places and the quarter turn needs no extra 90 degrees in the angle.
    const Vector2 size = vertical ? Vector2{frameSize.y, frameSize.x} : frameSize;
    // Mirroring the frame mirrors the angle; swapping the axes turns it by 90 degrees.
    const float angle = vertical ? (sign > 0.0f ? -frameAngle : frameAngle) : frameAngle * sign;
    WorldSprite("Rock", &parent, "dive_rect", {world.x, world.y, 0.0f}, size, chain._color, kRockOrder, angle);
  };
  for (std::size_t i = 1; i < chain._points.size(); ++i) {
    Vector2 a = toFrame(chain._points[i - 1]);
    Vector2 b = toFrame(chain._points[i]);
    // Ordering the ends by x keeps the width from being negative and makes the normal below point
    // down into the rock, whichever way the chain was listed.
    if (a.x > b.x) std::swap(a, b);
    const float low = std::min(a.y, b.y);
    const float width = b.x - a.x;
    // A segment running straight up or down has no slanted part to cover and gets just the box.
    // The test also keeps coincident points from dividing by a zero length.
    if (width > 0.0001f) {
      const float length = Vector2::Distance(a, b);
      const float angle = std::atan2(b.y - a.y, b.x - a.x) * engine::Mathf::Rad2Deg;
      // Thick enough to reach the segment's lower end from its upper one.
      const float thickness = std::abs(width * (b.y - a.y)) / length + 0.05f;
      const Vector2 normal{(b.y - a.y) / length, -(b.x - a.x) / length};
      // Shifting by half the thickness keeps the slab's upper edge on the segment instead of its
      // middle.
      const Vector2 centre = (a + b) * 0.5f + normal * (thickness * 0.5f);
      place(centre, {length + 0.05f, thickness}, angle);
    }
    // Fills from the lower end to the limit, with 0.05 extra width to hide seams between
    // neighbours. For the same segment and a limit of -10 the box is 4.05 by 10 around (2, -5). If
    // the limit is not below the segment, no box is drawn.
    if (low > limit) place({(a.x + b.x) * 0.5f, (low + limit) * 0.5f}, {width + 0.05f, low - limit}, 0.0f);
  }
}

DiveWorld BuildDiveWorld(const DiveLevel& level, std::function<void()> climbOut) {
  DiveWorld world;
  GameObject& sea = engine::CreateGameObject("Sea");
  BuildWater(level, sea.transform());

  GameObject& rock = engine::CreateGameObject("Rock");
  for (const DiveLevel::Chain& chain : level._chains) {
    GameObject& object = engine::CreateGameObject(chain._name, &rock.transform());
    // An edge collider is just the line, so nothing inside the drawn rock is solid.
    object.AddComponent<engine::EdgeCollider2D>().SetPoints(chain._points);
    FillChain(chain, object.transform());
    // A lighter rim of sand and silt along the rock's face.
    std::vector<Vector3> rim;
    for (const Vector2 point : chain._points) rim.emplace_back(point.x, point.y, -0.05f);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetPositions(rim);
    line.startWidth = line.endWidth = 0.35f;
    line.startColor = line.endColor = Color::Lerp(chain._color, {0.85f, 0.78f, 0.6f, 1.0f}, 0.45f);
    line.sortingOrder = kBoulderOrder;
  }
  // The water's surface holds the diver under it.
  GameObject& surface = engine::CreateGameObject("Surface", &rock.transform());
  // The barrier lies 0.2 above the drawn surface line and ends at the level's sides.
  surface.AddComponent<engine::EdgeCollider2D>().SetPoints(
      {{level._left, level._surfaceLevel + 0.2f}, {level._right, level._surfaceLevel + 0.2f}});
  int index = 0;
  for (const DiveLevel::Rock& boulder : level._rocks) {
    // The size is the diameter, matching the collider's radius. The highlight's centre is about
    // 0.23 radii off and its own radius is 0.65, so it stays within the boulder.
    auto& sprite = WorldSprite("Boulder", &rock.transform(), "dive_circle",
                          {boulder._position.x, boulder._position.y, 0.0f},
                          {boulder._radius * 2.0f, boulder._radius * 2.0f}, boulder._color, kBoulderOrder);
    sprite.gameObject().AddComponent<engine::CircleCollider2D>().SetRadius(boulder._radius);
    // Light from the surface catches the boulder's upper side.
    WorldSprite("Highlight", &sprite.transform(), "dive_circle", {-0.12f * boulder._radius, 0.2f * boulder._radius, -0.01f},
           {boulder._radius * 1.3f, boulder._radius * 1.3f}, Color::Lerp(boulder._color, Color::white, 0.12f),
           kBoulderOrder);
    // Boulders 0, 3, 6 and so on get a vent, so the order of the level's list decides which ones
    // bubble.
    if (index++ % 3 == 0) {
      // Gas seeping from under the rock: a thin column of bubbles.
      GameObject& vent = engine::CreateGameObject("BubbleVent", &rock.transform());
      vent.transform().SetLocalPosition({boulder._position.x, boulder._position.y + boulder._radius, -0.1f});
      auto& bubbles = vent.AddComponent<engine::ParticleSystem>();
      bubbles.sprite = "dive_bubble";
      bubbles.startSize = 0.18f;
      bubbles.startSpeed = 1.2f;
      bubbles.startLifetime = 7.0f;
      // 1.2 bubbles a second living 7 seconds make about 8 at once, well under the cap of 20.
      bubbles.rateOverTime = 1.2f;
      bubbles.coneAngle = 6.0f;
      bubbles.gravityModifier = -0.02f;
      bubbles.startColor = {1.0f, 1.0f, 1.0f, 0.7f};
      bubbles.maxParticles = 20;
    }
  }
  // The z of a decoration places it and also picks its layer; a z of exactly 0 counts as near.
  for (const DiveLevel::Decoration& decoration : level._decorations) {
    WorldSprite(decoration._sprite, &sea.transform(), decoration._sprite, decoration._position,
           {decoration._size, decoration._size}, decoration._tint,
           decoration._position.z > 0.0f ? kFarOrder : kPropOrder);
  }

  for (const DiveLevel::Barrel& entry : level._barrels) {
    GameObject& barrel = engine::CreateGameObject("AirBarrel");
    barrel.transform().SetPosition({entry._position.x, entry._position.y, 0.0f});
    auto& sprite = barrel.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "dive_barrel";
    sprite.size = {1.1f, 1.1f};
    sprite.sortingOrder = kPropOrder;
    auto& trigger = barrel.AddComponent<engine::CircleCollider2D>();
    // Wider than the barrel's 1.1 sprite, so the diver can use it without touching the picture.
    trigger.SetRadius(1.2f);
    trigger.SetIsTrigger(true);
    auto& air = barrel.AddComponent<AirBarrel>();
    air._amount = entry._amount;
    air._waitTime = level._oxygen._holdTime;
    engine::Ref<engine::SpriteRenderer> look = &sprite;
    air._onCanInteract.Bind(look, [look](bool current) {
      look->color = current ? Color{1.0f, 1.0f, 0.7f, 1.0f} : Color::white;
    }).Release();
    world.barrels.push_back(&barrel);
  }

  GameObject& boat = engine::CreateGameObject("Boat");
  boat.transform().SetPosition({level._boat.x, level._boat.y, 0.0f});
  engine::Transform* hull = &boat.transform();
  WorldSprite("Hull", hull, "dive_rounded", {0.0f, 0.0f, -0.1f}, {7.5f, 1.6f}, {0.48f, 0.29f, 0.16f, 1.0f}, kPropOrder + 8);
  WorldSprite("Stripe", hull, "dive_rect", {0.0f, 0.35f, -0.11f}, {7.2f, 0.18f}, {0.95f, 0.95f, 0.9f, 1.0f}, kPropOrder + 9);
  WorldSprite("Cabin", hull, "dive_rounded", {-1.3f, 1.35f, -0.1f}, {2.6f, 1.3f}, {0.93f, 0.93f, 0.9f, 1.0f},
         kPropOrder + 8);
  WorldSprite("Window", hull, "dive_rounded", {-1.3f, 1.45f, -0.11f}, {1.6f, 0.5f}, {0.45f, 0.7f, 0.85f, 1.0f},
         kPropOrder + 9);
  WorldSprite("Mast", hull, "dive_rect", {1.1f, 2.2f, -0.1f}, {0.14f, 3.2f}, {0.35f, 0.22f, 0.12f, 1.0f}, kPropOrder + 8);
  GameObject& ladder = engine::CreateGameObject("Ladder", hull);
  // The ladder's position is relative to the boat: a boat at (0, 10) with a ladder at (3, -1) puts
  // it at (3, 9).
  ladder.transform().SetLocalPosition({level._ladder.x, level._ladder.y, 0.0f});
  for (int rung = 0; rung < 4; ++rung)
    WorldSprite("Rung", &ladder.transform(), "dive_rect", {0.0f, 0.35f * static_cast<float>(rung) + 0.2f, -0.12f},
           {0.7f, 0.08f}, {0.8f, 0.8f, 0.8f, 1.0f}, kPropOrder + 9);
  auto& reach = ladder.AddComponent<engine::CircleCollider2D>();
  reach.SetRadius(1.3f);
  reach.SetIsTrigger(true);
  // Moves the callback out of the parameter, so climbOut must not be used after this line.
  ladder.AddComponent<BoatLadder>()._climbOut = std::move(climbOut);
  world.boat = &boat;
  world.ladder = &ladder;
  return world;
}

}  // namespace game
