/*
 * Builds a DiveLevel from a parsed data tree, checking values as they are read and reporting a bad
 * one at the node it came from. The order of LoadDiveLevel matters: surface and bounds come first
 * because CheckInside compares points with them, and areas come before crates and submarines
 * because CheckHeldBy searches them. The scene's sections each have a reader that checks its notes
 * before its values. CheckFishDepths is a separate pass over a loaded level and the fish
 * catalogue.
 */
#include "dive/DiveLevelLoader.h"

#include "engine/data/EnumName.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Keyframe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

using engine::DataNode;
using engine::ValueRange;
using engine::Vector2;

// The count is part of the type, so a new FillSide needs a row here and a larger count before a
// level can name it.
constexpr std::array<engine::EnumName<DiveLevel::FillSide>, 4> kFillSides{{
    {"below", DiveLevel::FillSide::Below},
    {"above", DiveLevel::FillSide::Above},
    {"left", DiveLevel::FillSide::Left},
    {"right", DiveLevel::FillSide::Right},
}};
constexpr std::array<engine::EnumName<DiveLevel::AreaKind>, 4> kAreaKinds{{
    {"openWater", DiveLevel::AreaKind::OpenWater},
    {"reef", DiveLevel::AreaKind::Reef},
    {"cave", DiveLevel::AreaKind::Cave},
    {"wreck", DiveLevel::AreaKind::Wreck},
}};

// Starts just above zero, so a radius, size or speed of 0 is refused where kNonNegative would let
// it through.
constexpr ValueRange<float> kPositive{0.001f, 1e6f};
constexpr ValueRange<float> kNonNegative{0.0f, 1e6f};
constexpr ValueRange<float> kShare{0.0f, 1.0f};
constexpr ValueRange<float> kDegrees{0.0f, 180.0f};
constexpr ValueRange<float> kPixels{0.0f, 4000.0f};
constexpr ValueRange<std::int32_t> kId{0, 1000000};

engine::Color ReadColor(const DataNode& node) {
  engine::Color color;
  if (!engine::ColorUtility::TryParseHtmlString(node.Value<std::string>(), color))
    node.Fail("expected a colour as \"#RRGGBB\"");
  return color;
}

// The fallback covers an absent entry alone; one that is present but malformed still fails in
// ReadColor.
engine::Color OptionalColor(const DataNode& parent, std::string_view name, engine::Color fallback) {
  const auto node = parent.OptionalChild(name);
  return node ? ReadColor(*node) : fallback;
}

/// [[time, value], ...] or [[time, value, inTangent, outTangent], ...], times rising.
engine::AnimationCurve ReadCurve(const DataNode& node) {
  std::vector<engine::Keyframe> keys;
  const auto elements = node.Elements();
  if (elements.empty()) node.Fail("a curve needs at least one key");
  for (const DataNode& element : elements) {
    const auto values = element.Value<std::vector<float>>();
    // Must come before the indexing below, which reads values[0] and values[1] and relies on Fail
    // not returning.
    if (values.size() != 2 && values.size() != 4) element.Fail("a key is [time, value] or [time, value, in, out]");
    // Equal times are refused as well: keys at 0, 1 and 1 fail at the third. The first key has no
    // predecessor and may have any time.
    if (!keys.empty() && values[0] <= keys.back().time) element.Fail("key times must rise");
    keys.push_back(values.size() == 2 ? engine::Keyframe(values[0], values[1])
                                      : engine::Keyframe(values[0], values[1], values[2], values[3]));
  }
  return engine::AnimationCurve(std::move(keys));
}

// Reads the whole list before counting it, so a malformed point is reported at its own element and
// a short list at the list itself.
std::vector<Vector2> ReadPoints(const DataNode& node, std::size_t minimum) {
  std::vector<Vector2> points;
  for (const DataNode& element : node.Elements()) points.push_back(element.Value<Vector2>());
  if (points.size() < minimum) node.Fail(fmt::format("needs at least {} points", minimum));
  return points;
}

/// The reasons beside a section's values; each must name one of its members.
void ReadNotes(const DataNode& section) {
  const auto notes = section.OptionalChild("why");
  if (!notes) return;
  for (const auto& [name, note] : notes->Members()) {
    // Catches a reason left behind after its member was renamed or removed. An optional value left
    // to its default is not in the section either, so it cannot carry a reason.
    if (!section.Has(name)) note.Fail("explains \"" + name + "\", which the section does not set");
    if (note.Value<std::string>().empty()) note.Fail("an empty reason");
  }
}

// Needs the surface and bounds already in `level`. Points on the border pass, and there are 10
// units of room above the water: with the surface at 8, y = 18 is accepted and y = 18.5 is
// refused.
void CheckInside(const DiveLevel& level, const DataNode& node, Vector2 point) {
  if (point.x < level._left || point.x > level._right || point.y < level._bottom || point.y > level._surfaceLevel + 10.0f)
    node.Fail(fmt::format("({}, {}) lies outside the level's bounds", point.x, point.y));
}

/// Fails unless `point` lies in an area whose `holds` flag is set.
void CheckHeldBy(const DiveLevel& level, const DataNode& node, Vector2 point, bool DiveLevel::Area::*holds,
                 std::string_view what) {
  // `holds` points to one of Area's bool members, which lets one search serve crates and
  // submarines alike. One matching area is enough, so overlapping areas may hold different things.
  const bool held = std::any_of(level._areas.begin(), level._areas.end(), [&](const DiveLevel::Area& area) {
    return area.*holds && area._rect.Contains(point);
  });
  if (!held) node.Fail(fmt::format("({}, {}) lies in no area that holds {}", point.x, point.y, what));
}

// Members read with Required must be in the file. For the optional ones, the fallback given here
// replaces the initial value in PlayerSettings, so the two need changing together.
DiveLevel::PlayerSettings ReadPlayer(const DataNode& node) {
  ReadNotes(node);
  DiveLevel::PlayerSettings player;
  player._radius = node.Required<float>("radius", kPositive);
  player._drag = node.Required<float>("drag", kNonNegative);
  player._gravityScale = node.Optional<float>("gravityScale", 0.0f);
  player._angleTreshold = node.Required<float>("angleTreshold", kDegrees);
  player._movementSpeed = ReadCurve(node.Child("movementSpeed"));
  player._weightMultiplier = ReadCurve(node.Child("weightMultiplier"));
  player._turboSpeedMultiplier = node.Optional<float>("turboSpeedMultiplier", 1.6f, kPositive);
  player._rotateToDefaultOnAim = node.Required<bool>("rotateToDefaultOnAim");
  player._rotationSpeed = node.Required<float>("rotationSpeed", kPositive);
  player._defaultRotationSpeed = node.Required<float>("defaultRotationSpeed", kPositive);
  // Has no range, unlike the angle threshold above, so negative angles are accepted.
  player._defaultRotation = node.Required<float>("defaultRotation");
  player._flipperSwing = node.Required<engine::Vector3>("flipperSwing");
  return player;
}

// Each value has a fallback, so an empty section is valid and gives the same numbers as
// OxygenSettings' own initial values.
DiveLevel::OxygenSettings ReadOxygen(const DataNode& node) {
  ReadNotes(node);
  DiveLevel::OxygenSettings oxygen;
  oxygen._usageAmount = node.Optional<float>("usageAmount", 0.5f, kNonNegative);
  oxygen._turboUsageMultiplier = node.Optional<float>("turboUsageMultiplier", 2.0f, kNonNegative);
  oxygen._depthMultiplier = node.Optional<float>("depthMultiplier", 2.0f, kNonNegative);
  oxygen._descendingCost = node.Optional<float>("descendingCost", 3.0f, kNonNegative);
  oxygen._holdTime = node.Optional<float>("holdTime", 2.5f, kNonNegative);
  return oxygen;
}

// Here each member is required, so the initial values in JoystickSettings do not survive loading;
// changing them has no effect on a loaded level.
DiveLevel::JoystickSettings ReadJoystick(const DataNode& node) {
  ReadNotes(node);
  DiveLevel::JoystickSettings joystick;
  joystick._fixedUpdate = node.Required<bool>("fixedUpdate");
  joystick._fixed = node.Required<bool>("fixed");
  joystick._updateStartPositionRadius = node.Required<float>("updateStartPositionRadius", kPixels);
  joystick._radius = node.Required<float>("radius", kPixels);
  joystick._maxRadius = node.Required<float>("maxRadius", kPixels);
  joystick._maxStickDistance = node.Required<float>("maxStickDistance", kPixels);
  joystick._useTouchPosition = node.Required<bool>("useTouchPosition");
  joystick._basePosition = node.Required<Vector2>("basePosition");
  return joystick;
}

DiveLevel::CameraSettings ReadCamera(const DataNode& node) {
  ReadNotes(node);
  DiveLevel::CameraSettings camera;
  camera._offset = node.Required<engine::Vector3>("offset");
  // An offset of exactly 0 is refused too, as it would put the camera in the plane it has to look
  // at.
  if (camera._offset.z >= 0.0f) node.FailAt("offset", "the camera must sit in front of the play plane (z < 0)");
  camera._smoothTime = node.Optional<float>("smoothTime", 0.3f, kNonNegative);
  // Keeps the angle away from 0 and 180 degrees, where a perspective projection breaks down.
  camera._fieldOfView = node.Required<float>("fieldOfView", {1.0f, 179.0f});
  camera._aimingFieldOfView = node.Required<float>("aimingFieldOfView", {1.0f, 179.0f});
  camera._takeTargetX = node.Required<bool>("takeTargetX");
  camera._takeTargetY = node.Required<bool>("takeTargetY");
  camera._takeTargetZ = node.Required<bool>("takeTargetZ");
  return camera;
}

DiveLevel::CutSceneSettings ReadCutScene(const DataNode& node) {
  ReadNotes(node);
  DiveLevel::CutSceneSettings cut;
  cut._animationDelay = node.Optional<float>("animationDelay", 1.0f, kNonNegative);
  cut._animationTime = node.Optional<float>("animationTime", 3.0f, kNonNegative);
  cut._startingPoints = node.Required<std::vector<float>>("startingPoints");
  // DiveLevel::EntryPoints makes one point per offset, so this check is what gives it exactly
  // four, in spawn point order.
  if (cut._startingPoints.size() != 4) node.FailAt("startingPoints", "needs one x offset per spawn point 0-3");
  cut._defaultRotation = node.Optional<engine::Vector3>("defaultRotation", {});
  cut._divedRotation = node.Optional<engine::Vector3>("divedRotation", {0.0f, 0.0f, 160.0f});
  cut._speed = ReadCurve(node.Child("speed"));
  cut._start = node.Required<engine::Vector3>("start");
  cut._p1 = node.Required<engine::Vector3>("p1");
  cut._p2 = node.Required<engine::Vector3>("p2");
  cut._end = node.Required<engine::Vector3>("end");
  // Left out, the clearance is 0 and keeps no water free around the entry points.
  cut._fishClearance = node.Optional<float>("fishClearance", 0.0f, kNonNegative);
  return cut;
}

DiveLevel::Look ReadLook(const DataNode& node) {
  ReadNotes(node);
  DiveLevel::Look look;
  for (const DataNode& entry : node.Array("water")) {
    const float depth = entry.Required<float>("depth", kNonNegative);
    // Strictly growing depths leave a gap above zero between neighbouring colours to blend across:
    // 0, 20, 20 fails at the third entry. The emptiness test must stay first, since back() on an
    // empty vector is undefined.
    if (!look._waterColors.empty() && depth <= look._waterColors.back().first)
      entry.FailAt("depth", "depths must grow down the list");
    look._waterColors.emplace_back(depth, ReadColor(entry.Child("color")));
  }
  if (look._waterColors.empty()) node.FailAt("water", "needs at least one colour");
  look._skyColor = ReadColor(node.Child("sky"));
  look._bubbleColumns = node.Required<int>("bubbleColumns", {0, 100});
  return look;
}

}  // namespace

// `tables` serves just to look up the decorations' sprite names; the rest of the level is checked
// against itself.
DiveLevel LoadDiveLevel(const DataNode& root, const engine::DataTables& tables) {
  DiveLevel level;
  level._surfaceLevel = root.Required<float>("surfaceLevel");
  const DataNode bounds = root.Child("bounds");
  level._left = bounds.Required<float>("left");
  level._right = bounds.Required<float>("right");
  level._bottom = bounds.Required<float>("bottom");
  // Equal edges fail as well, so a loaded level has a width and a depth above zero.
  if (level._left >= level._right) bounds.FailAt("right", "must lie right of left");
  if (level._bottom >= level._surfaceLevel) bounds.FailAt("bottom", "must lie below the surface");
  level._boat = root.Required<Vector2>("boat");
  // The node is fetched again beside its value so that a failure names "boat" rather than the
  // whole file.
  CheckInside(level, root.Child("boat"), level._boat);
  // Relative to the boat, so it is not compared with the level's bounds, which are in world units.
  level._ladder = root.Required<Vector2>("ladder");

  for (const DataNode& entry : root.Array("chains")) {
    DiveLevel::Chain chain;
    chain._name = entry.Required<std::string>("name");
    // Two points are the least that make an edge.
    chain._points = ReadPoints(entry.Child("points"), 2);
    const auto points = entry.Child("points").Elements();
    // ReadPoints adds one point per element in order, so index i means the same point in both
    // lists and a failure names the exact one.
    for (std::size_t i = 0; i < chain._points.size(); ++i) CheckInside(level, points[i], chain._points[i]);
    chain._fill = entry.RequiredEnum<DiveLevel::FillSide>("fill", kFillSides);
    chain._fillTo = entry.Required<float>("fillTo");
    chain._color = ReadColor(entry.Child("color"));
    level._chains.push_back(std::move(chain));
  }
  if (level._chains.empty()) root.FailAt("chains", "the sea needs a floor");

  // A rock's colour is its own "color" if given, else the level's "rockColor", else gray.
  const engine::Color rockColor = OptionalColor(root, "rockColor", engine::Color::gray);
  for (const DataNode& entry : root.Array("rocks")) {
    DiveLevel::Rock rock;
    rock._position = entry.Required<Vector2>("position");
    CheckInside(level, entry.Child("position"), rock._position);
    rock._radius = entry.Required<float>("radius", kPositive);
    rock._color = OptionalColor(entry, "color", rockColor);
    level._rocks.push_back(rock);
  }
  for (const DataNode& entry : root.OptionalArray("decorations")) {
    DiveLevel::Decoration decoration;
    decoration._sprite = entry.Required<std::string>("sprite");
    // Checked while loading, so a misspelt sprite name is reported with its entry instead of
    // turning up when the decoration is drawn.
    if (!tables.sprites.Contains(decoration._sprite))
      entry.FailAt("sprite", "no sprite named \"" + decoration._sprite + "\"");
    decoration._position = entry.Required<engine::Vector3>("position");
    decoration._size = entry.Required<float>("size", kPositive);
    decoration._tint = OptionalColor(entry, "tint", engine::Color::white);
    level._decorations.push_back(decoration);
  }
  for (const DataNode& entry : root.Array("areas")) {
    DiveLevel::Area area;
    area._name = entry.Required<std::string>("name");
    area._kind = entry.RequiredEnum<DiveLevel::AreaKind>("kind", kAreaKinds);
    const Vector2 min = entry.Required<Vector2>("min");
    const Vector2 max = entry.Required<Vector2>("max");
    // Since y grows upwards, min is the bottom left corner and max the top right. Equal values are
    // refused, so an area has some width and height.
    if (min.x >= max.x || min.y >= max.y) entry.FailAt("max", "must lie above and right of min");
    CheckInside(level, entry.Child("min"), min);
    CheckInside(level, entry.Child("max"), max);
    area._rect = engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    // The list must be present but may be empty, which gives an area that holds nothing. Naming a
    // kind twice just sets its flag again.
    const auto holds = entry.Required<std::vector<std::string>>("holds");
    area._fish = false;
    for (const std::string& kind : holds) {
      if (kind == "fish") area._fish = true;
      else if (kind == "loot") area._loot = true;
      else if (kind == "crates") area._crates = true;
      else if (kind == "submarines") area._submarines = true;
      else entry.FailAt("holds", "unknown kind \"" + kind + "\" (fish, loot, crates, submarines)");
    }
    level._areas.push_back(std::move(area));
  }
  if (level._areas.empty()) root.FailAt("areas", "the sea needs at least one area");
  for (const DataNode& entry : root.Array("barrels")) {
    DiveLevel::Barrel barrel;
    barrel._position = entry.Required<Vector2>("position");
    CheckInside(level, entry.Child("position"), barrel._position);
    // A share of the tank: 0.5 refills half of it, and a value above 1 is refused.
    barrel._amount = entry.Optional<float>("amount", 0.5f, kShare);
    level._barrels.push_back(barrel);
  }
  for (const DataNode& entry : root.OptionalArray("crates")) {
    const Vector2 position = entry.Value<Vector2>();
    // No CheckInside is needed: both corners of each area have passed it, so a point within an
    // area is within the bounds.
    CheckHeldBy(level, entry, position, &DiveLevel::Area::_crates, "crates");
    level._crates.push_back(position);
  }
  for (const DataNode& entry : root.OptionalArray("submarines")) {
    DiveLevel::SubmarinePlace place;
    place._id = entry.Required<std::int32_t>("id", kId);
    place._position = entry.Required<Vector2>("position");
    CheckHeldBy(level, entry.Child("position"), place._position, &DiveLevel::Area::_submarines, "submarines");
    // Compares with the places accepted so far, so the later of two equal ids is reported: 4, 7, 4
    // fails at the third entry. The player record keeps unlocked submarines by id, and a duplicate
    // would unlock two at once.
    for (const DiveLevel::SubmarinePlace& other : level._submarines)
      if (other._id == place._id) entry.FailAt("id", fmt::format("id {} is taken by another submarine", place._id));
    level._submarines.push_back(place);
  }

  const DataNode scene = root.Child("scene");
  level._player = ReadPlayer(scene.Child("player"));
  level._oxygen = ReadOxygen(scene.Child("oxygen"));
  level._joystick = ReadJoystick(scene.Child("joystick"));
  level._camera = ReadCamera(scene.Child("camera"));
  level._cutScene = ReadCutScene(scene.Child("cutScene"));
  level._look = ReadLook(scene.Child("look"));
  return level;
}

// Needs the level's areas and surface loaded and no null entries in `fish`. An empty catalogue
// passes.
void CheckFishDepths(const DiveLevel& level, const DataNode& root, const std::vector<const Fish*>& fish) {
  for (const Fish* entry : fish) {
    const bool lives = std::any_of(level._areas.begin(), level._areas.end(), [&](const DiveLevel::Area& area) {
      // Two ranges overlap when each starts no deeper than the other ends. With the surface at 8,
      // an area from y = -30 to -12 spans depths 20 to 38. A fish of 35-50 fits, as 20 <= 50 and
      // 38 >= 35; one of 5-15 does not, as 20 > 15. Touching at a single depth is enough.
      return area._fish && area.MinDepth(level._surfaceLevel) <= entry->_depth._max &&
             area.MaxDepth(level._surfaceLevel) >= entry->_depth._min;
    });
    if (!lives)
      root.FailAt("areas", fmt::format("no area holds fish at {}-{} m, where \"{}\" lives", entry->_depth._min,
                                       entry->_depth._max, entry->Name()));
  }
}

}  // namespace game
