/*
 * Builds the fish catalogue in two passes over the same entries. The first creates each fish and
 * fills its ingredient fields, depth, info, view and, where present, movement; the second turns
 * loot ids into pointers, so a fish may name one that stands later in the list. Absent optional
 * values keep the defaults of the struct being filled, and bad values are reported on the data
 * node they belong to.
 */
#include "dive/FishLoader.h"

#include "bar/FoodCatalogueLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace game {

namespace {

// The data is matched against these exact strings, so changing a spelling here means changing the
// data with it.
constexpr std::array<engine::EnumName<Fish::Behaviour>, 3> kBehaviourNames{{
    {"Friendly", Fish::Behaviour::Friendly},
    {"Neutral", Fish::Behaviour::Neutral},
    {"Aggresive", Fish::Behaviour::Aggresive},
}};

// The behaviour parts a live fish can be given by name.
constexpr std::array<std::string_view, 5> kFishParts{"FishCollisions", "FishHealth", "FishMovement", "Shark", "Medusa"};

// The lower bound is 1 because FishHealth lets a fish die at 0 or below.
constexpr engine::ValueRange<int> kHealth{1, 100000};
constexpr engine::ValueRange<float> kForce{0.0f, 1000.0f};
constexpr engine::ValueRange<float> kFraction{0.0f, 1.0f};
constexpr engine::ValueRange<float> kScale{0.05f, 20.0f};
constexpr engine::ValueRange<float> kSpeed{0.0f, 50.0f};
constexpr engine::ValueRange<float> kDistance{0.0f, 100.0f};
constexpr engine::ValueRange<float> kDepthMetres{0.0f, 1000.0f};

void ReadInfo(const engine::DataNode& node, const engine::DataTables& tables, Fish::FishInfo& info) {
  // Passing the field's present value as the fallback keeps the default when the key is absent:
  // without "maxHealth" the fish has 20.
  info._maxHealth = node.Optional<int>("maxHealth", info._maxHealth, kHealth);
  info._neededForce = node.Optional<float>("neededForce", info._neededForce, kForce);
  info._behaviour = node.OptionalEnum<Fish::Behaviour>("behaviour", info._behaviour, kBehaviourNames);
  info._biteEffect = tables.sprites.ReadOptional(node, "biteEffect");
  info._damagePercent = node.Optional<float>("damagePercent", info._damagePercent, kFraction);
  info._knifeNeeded = node.Optional<bool>("knifeNeeded", info._knifeNeeded);
  info._canBeKilled = node.Optional<bool>("canBeKilled", info._canBeKilled);
  info._canBeCaught = node.Optional<bool>("canBeCaught", info._canBeCaught);
  for (const engine::DataNode& part : node.OptionalArray("additionComponents")) {
    std::string name = part.Value<std::string>();
    // The list has to stay in step with the registry in FishPart.cpp. A name present only here
    // would load, yet be skipped with a warning when the live fish is set up; a name present only
    // there is refused here.
    if (std::find(kFishParts.begin(), kFishParts.end(), name) == kFishParts.end()) {
      part.Fail(fmt::format("unknown fish part \"{}\" (expected one of {})", name, fmt::join(kFishParts, ", ")));
    }
    // Checked against the names already taken from this array, so the second mention is the one
    // reported.
    if (info.HasPart(name)) {
      part.Fail(fmt::format("fish part \"{}\" is listed twice", name));
    }
    info._additionComponents.push_back(std::move(name));
  }
  // The knife works on a carcass, and FishHealth ignores damage to a fish that cannot be killed.
  if (info._knifeNeeded && !info._canBeKilled) node.Fail("a fish that needs the knife must be killable");
}

void ReadView(const engine::DataNode& node, const engine::DataTables& tables, Fish::FishView& view) {
  view._scale = node.Optional<float>("scale", view._scale, kScale);
  view._prefab = tables.sprites.Read(node, "prefab");
  view._rotationMultiplier = node.Optional<engine::Vector3>("rotationMultiplier", view._rotationMultiplier);
}

void ReadMovement(const engine::DataNode& node, Fish::FishMovement& movement) {
  movement._colliderSize = node.Optional<engine::Vector2>("colliderSize", movement._colliderSize);
  // SetFish gives this size to the capsule collider as it is, so one bad side is enough to refuse
  // it.
  if (movement._colliderSize.x <= 0 || movement._colliderSize.y <= 0) node.FailAt("colliderSize", "sizes are positive");
  movement._defaultSpeed = node.Optional<float>("defaultSpeed", movement._defaultSpeed, kSpeed);
  // Zero is accepted here, unlike for the default speed; such a fish is given no velocity while it
  // flees.
  movement._runningSpeed = node.Optional<float>("runningSpeed", movement._runningSpeed, kSpeed);
  movement._patrollingRadius = node.Optional<float>("patrollingRadius", movement._patrollingRadius, kDistance);
  movement._runawayDistance = node.Optional<float>("runawayDistance", movement._runawayDistance, kDistance);
  // A leg's time allowance divides by the default speed.
  if (movement._defaultSpeed <= 0) node.FailAt("defaultSpeed", "a fish must swim: the speed is positive");
}

Fish::DepthRange ReadDepth(const engine::DataNode& entry) {
  const engine::DataNode node = entry.Child("depth");
  const std::vector<float> bounds = node.Value<std::vector<float>>();
  if (bounds.size() != 2) node.Fail("expected [shallowest, deepest] in metres");
  const Fish::DepthRange depth{bounds[0], bounds[1]};
  // Equal bounds pass, so [12, 12] pins a fish to one depth. [30, 10] fails on order, and [-1, 5]
  // on the lower limit.
  if (depth._min < kDepthMetres.min || depth._max > kDepthMetres.max || depth._min > depth._max) {
    node.Fail(fmt::format("expected 0 <= shallowest <= deepest <= {}", kDepthMetres.max));
  }
  return depth;
}

}  // namespace

std::vector<std::unique_ptr<Fish>> LoadFish(const engine::DataNode& root, const engine::DataTables& tables,
                                            engine::IdIndex<Ingredient>& ingredients) {
  const std::vector<engine::DataNode> entries = root.Array("fish");
  std::vector<std::unique_ptr<Fish>> fish;
  for (const engine::DataNode& entry : entries) {
    // Each fish has its own allocation, so its address stays the same when the vector grows. Loot
    // pointers to other fish depend on that.
    auto item = std::make_unique<Fish>();
    ReadIngredientInfo(entry, tables, ingredients, *item);
    item->_depth = ReadDepth(entry);
    ReadInfo(entry.Child("info"), tables, item->_fishInfo);
    ReadView(entry.Child("view"), tables, item->_fishView);
    if (auto movement = entry.OptionalChild("movement")) ReadMovement(*movement, item->_fishMovement);
    fish.push_back(std::move(item));
  }
  // The first loop added exactly one fish per entry, so the same index fits both lists.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const engine::DataNode info = entries[i].Child("info");
    const std::vector<engine::DataNode> loot = info.Array("loot");
    // Landing and killing both pay out the loot list; an empty one makes the fish worthless.
    if (loot.empty()) info.FailAt("loot", "a fish yields at least one ingredient");
    for (const engine::DataNode& item : loot) {
      // The order here is the order in which loot is later released, and an id listed twice is
      // paid out twice. The pointers do not own their targets, so the catalogue entries must
      // outlive this fish.
      fish[i]->_fishInfo._loot.push_back(&ingredients.Resolve(item));
    }
  }
  return fish;
}

}  // namespace game
