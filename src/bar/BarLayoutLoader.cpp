/*
 * Fills a BarLayout from the data tree, section by section: camera, kitchen, counter, guests,
 * signs and decorations. Single numbers are mostly checked against a range as they are read, and
 * rules that tie two values together report through FailAt with the field concerned. The order of
 * reading matters: the walkway's ends must be known before anything is placed on it, and the reach
 * before the seats are compared.
 */
#include "bar/BarLayoutLoader.h"

#include "engine/data/EnumName.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

constexpr engine::ValueRange<float> kWorld{-50.0f, 50.0f};
// The lower bound sits above zero, so fields such as speeds, distances and durations cannot be
// zero.
constexpr engine::ValueRange<float> kPositive{0.01f, 100.0f};
// The row names a seat may use in the data. A new Line value needs an entry here and a larger
// array size.
constexpr std::array<engine::EnumName<BarInterractionPlaces::Line>, 2> kLines{{
    {"Front", BarInterractionPlaces::Line::Front},
    {"Back", BarInterractionPlaces::Line::Back},
}};

// Both ends count as on the walkway: for [-5, 5] an x of 5 passes and 5.1 fails. Call it only
// after both ends have been read into the layout, or x is measured against the struct's defaults.
void CheckOnWalkway(const engine::DataNode& node, std::string_view field, float x, const BarLayout& layout) {
  if (x < layout.walkwayMin || x > layout.walkwayMax) {
    node.FailAt(field, fmt::format("{} lies off the walkway [{}, {}]", x, layout.walkwayMin, layout.walkwayMax));
  }
}

// A list of sprite names, at least one.
std::vector<std::string> Looks(const engine::DataNode& guests, std::string_view field, const engine::DataTables& tables) {
  const auto entries = guests.Array(field);
  if (entries.empty()) guests.FailAt(field, "at least one look is needed");
  std::vector<std::string> looks;
  for (const engine::DataNode& look : entries) {
    const std::string name = look.Value<std::string>();
    // Each name goes through the sprite table before it is kept, and the list keeps the data's
    // order, which matters for the looks that quest guests take in turn.
    tables.sprites.Require(look, name);
    looks.push_back(name);
  }
  return looks;
}

}  // namespace

BarLayout LoadBarLayout(const engine::DataNode& root, const engine::DataTables& tables) {
  BarLayout layout;
  const engine::DataNode camera = root.Child("camera");
  layout.cameraHeight = camera.Required<float>("height", kWorld);
  layout.cameraDistance = camera.Required<float>("distance", kPositive);
  // The limits stop one degree short of looking straight up or down.
  layout.cameraPitch = camera.Required<float>("pitch", {-89.0f, 89.0f});
  layout.fieldOfView = camera.Required<float>("fieldOfView", {10.0f, 120.0f});
  layout.cameraMinX = camera.Required<float>("minX", kWorld);
  layout.cameraMaxX = camera.Required<float>("maxX", kWorld);
  if (layout.cameraMinX > layout.cameraMaxX) camera.FailAt("maxX", "must not be below minX");

  const engine::DataNode kitchen = root.Child("kitchen");
  layout.walkwayMin = kitchen.Required<float>("walkwayMin", kWorld);
  layout.walkwayMax = kitchen.Required<float>("walkwayMax", kWorld);
  // Equal ends are refused here, whereas equal camera limits pass and simply hold the camera at
  // one x.
  if (layout.walkwayMin >= layout.walkwayMax) kitchen.FailAt("walkwayMax", "must be above walkwayMin");
  layout.cookX = kitchen.Required<float>("cookX", kWorld);
  CheckOnWalkway(kitchen, "cookX", layout.cookX, layout);
  layout.binX = kitchen.Required<float>("binX", kWorld);
  CheckOnWalkway(kitchen, "binX", layout.binX, layout);
  layout.playerX = kitchen.Required<float>("playerX", kWorld);
  CheckOnWalkway(kitchen, "playerX", layout.playerX, layout);
  layout.maxCookedDish = kitchen.Required<int>("maxCookedDish", {1, 10});
  layout.wasabiPerDish = kitchen.Required<float>("wasabiPerDish", {0.0f, 1.0f});
  layout.reach = kitchen.Required<float>("reach", {0.05f, 5.0f});
  layout.playerSpeed = kitchen.Required<float>("playerSpeed", kPositive);
  layout.turboModifier = kitchen.Required<float>("turboModifier", {1.0f, 5.0f});
  layout.maxTurboTime = kitchen.Required<float>("maxTurboTime", kPositive);
  layout.turboCooldown = kitchen.Required<float>("turboCooldown", kPositive);

  const engine::DataNode counter = root.Child("counter");
  layout.height = counter.Required<float>("height", kWorld);
  layout.frontLine = counter.Required<float>("frontLine", kWorld);
  layout.backLine = counter.Required<float>("backLine", kWorld);
  // z grows away from the camera, so the front row needs the smaller value. The spawn points also
  // rely on this, as they step outwards from each row.
  if (layout.frontLine >= layout.backLine) counter.FailAt("backLine", "must lie behind frontLine");
  layout.spawnPointX = counter.Required<float>("spawnPointX", kWorld);
  const auto seats = counter.Array("seats");
  if (seats.empty()) counter.FailAt("seats", "the bar needs at least one seat");
  for (const engine::DataNode& entry : seats) {
    BarLayout::Seat seat;
    seat.line = entry.RequiredEnum<BarInterractionPlaces::Line>("line", kLines);
    seat.x = entry.Required<float>("x", kWorld);
    CheckOnWalkway(entry, "x", seat.x, layout);
    // Only seats already accepted are in the list, so each pair is compared once, when its later
    // seat is read. The row plays no part: a front and a back seat at the same x clash too. With a
    // reach of 0.45, seats at 1.0 and 1.4 are refused, while 1.0 and 1.5 pass.
    for (const BarLayout::Seat& other : layout.seats) {
      // Two guests within one reach would hide one another from the player.
      if (std::abs(other.x - seat.x) <= layout.reach) {
        entry.FailAt("x", fmt::format("within the reach {} of the seat at {}", layout.reach, other.x));
      }
    }
    layout.seats.push_back(seat);
  }

  const engine::DataNode guests = root.Child("guests");
  // The value is a duration despite the field's name, so a larger number makes guests slower.
  layout.guestSpeed = guests.Required<float>("walkSeconds", kPositive);
  layout.guestOrderTime = guests.Required<float>("orderSeconds", kPositive);
  layout.guestLooks = Looks(guests, "looks", tables);
  layout.questGuestLooks = Looks(guests, "questLooks", tables);
  layout.questBadge = tables.sprites.Read(guests, "questBadge");
  layout.happyFace = tables.sprites.Read(guests, "happyFace");
  layout.sadFace = tables.sprites.Read(guests, "sadFace");

  for (const engine::DataNode& sign : root.Array("menuSigns")) layout.menuSigns.push_back(sign.Value<engine::Vector3>());
  // Tested after the loop, since the signs go straight into the layout without a list of their own
  // to check first.
  if (layout.menuSigns.empty()) root.FailAt("menuSigns", "at least one menu sign is needed");
  layout.automaticController = root.Optional<bool>("automaticController", false);

  for (const engine::DataNode& entry : root.OptionalArray("decorations")) {
    BarLayout::Decoration decoration;
    decoration.sprite = tables.sprites.Read(entry, "sprite");
    decoration.position = entry.Required<engine::Vector3>("position");
    // The struct's own size is the fallback, so an entry without one stays 1 by 1 and the default
    // lives in one place.
    decoration.size = entry.Optional<engine::Vector2>("size", decoration.size);
    decoration.sortingOrder = entry.Optional<int>("order", 0);
    layout.decorations.push_back(decoration);
  }
  return layout;
}

}  // namespace game
