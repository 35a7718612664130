/*
 * Creates pickups through one registered instance, which the static Spawn calls reach by way of
 * Place. Place instantiates the prefab and starts its growth, then Spawn fills in the contents.
 * While enabled, the spawner also relays claims to its own event and turns loot released by fish
 * into pickups.
 */
#include "dive/LootSpawner.h"

#include "dive/FishPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float kScaleInSeconds = 0.5f;

engine::Ref<LootSpawner> gInstance;
const engine::ProcessWideReset gReset{[] { gInstance = nullptr; }};

}  // namespace

void LootSpawner::Awake() { gInstance = this; }

void LootSpawner::OnDestroy() {
  // If another spawner has registered since, destroying this one must leave that registration
  // alone.
  if (gInstance == this) gInstance = nullptr;
}

void LootSpawner::OnEnable() {
  _feeds.push_back(Loot::OnLootClaimed.Subscribe([this](const Ingredient* ingredient) { _onLootClaimed.Invoke(ingredient); }));
  // Fish loot and the harpoon's overflow would be lost without a pickup to hold them.
  _feeds.push_back(FishPresenter::OnLootReleasedStatic.Subscribe(
      [](const Ingredient& ingredient, int stars, engine::Vector2 at) { Spawn(at, ingredient, stars); }));
}

// Dropping the subscriptions here keeps a later OnEnable from adding a second set, which would
// spawn fish loot twice.
void LootSpawner::OnDisable() { _feeds.clear(); }

Loot* LootSpawner::Place(engine::Vector2 position) {
  if (!gInstance || !gInstance->_lootPrefab) return nullptr;
  Loot& loot = engine::Instantiate(gInstance->_lootPrefab, engine::Vector3{position.x, position.y, 0.0f},
                                   engine::Quaternion::identity);
  // Starts at zero so the pickup does not flash at full size before the tween takes over.
  loot.transform().SetLocalScale(engine::Vector3::zero);
  engine::Tweens::Scale(loot.transform(), 1.0f, kScaleInSeconds);
  return &loot;
}

Loot* LootSpawner::Spawn(engine::Vector2 position, const Ingredient& ingredient, std::int32_t stars) {
  Loot* loot = Place(position);
  if (loot) loot->SetUp(ingredient, stars);
  return loot;
}

Loot* LootSpawner::Spawn(engine::Vector2 position, std::function<bool()> action, const std::string& sprite) {
  Loot* loot = Place(position);
  if (loot) loot->SetUp(std::move(action), sprite);
  return loot;
}

}  // namespace game
