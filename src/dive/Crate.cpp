/*
 * Opening a crate disables it at once and starts a delayed task that decides the loot. The board
 * comes first if its quest wants it; otherwise a roll chooses between caught ingredients and gems.
 * Ingredients and the board go through the loot spawner as pickups, whereas gems are credited
 * directly.
 */
#include "dive/Crate.h"

#include "dive/CrateLoot.h"
#include "dive/LootSpawner.h"
#include "dive/PlayerWaterInteractions.h"
#include "economy/PlayerMoney.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "quests/QuestsSystem.h"
#include "quests/WasabiBoardQuest.h"
#include "record/PlayerData.h"

namespace game {

namespace {

constexpr int kReleaseDelayMs = 700;
constexpr std::int32_t kCrateStars = 2;
// The roll over 0..99 at or under which a crate holds ingredients rather than gems.
constexpr int kIngredientsRoll = 49;

bool BoardUnlocked() {
  // Unloaded player data counts as a board not yet unlocked.
  const PlayerData* data = PlayerData::Loaded("Crate");
  return data && data->WasabiBoardUnlocked;
}

}  // namespace

void Crate::Start() { _boardSpawned = false; }

void Crate::InteractAction() {
  engine::RunAsync(this, ReleaseLoot());
  if (PlayerWaterInteractions* player = PlayerInteractions()) player->RemoveInteractable(*this);
  // Blocks a second opening during the release delay, which would pay out twice.
  _interactable = false;
  OnChestOpened.Invoke(*this);
}

engine::Vector2 Crate::DropPoint() const {
  const engine::Vector3 p = transform().position();
  return {p.x + static_cast<float>(engine::Random::Range(-1, 1)), p.y + 2.0f};
}

engine::Task<void> Crate::ReleaseLoot() {
  co_await engine::Delay(kReleaseDelayMs);
  if (!SpawnBoard()) {
    // Rolls 0 to 49 of 0 to 99 pass, an even chance: 49 gives ingredients, 50 gives gems.
    const std::vector<const Ingredient*> caught = CaughtIngredients(_ingredients);
    // Nothing caught yet leaves nothing to pick from: the crate holds gems instead.
    if (engine::Random::Range(0, 100) <= kIngredientsRoll && !caught.empty()) SpawnIngredients(caught);
    else GiveGems();
  }
  // Destroys only this component, so the crate's object remains in the scene.
  engine::Destroy(*this);
}

bool Crate::SpawnBoard() {
  WasabiBoardQuest* quest = QuestsSystem::TryGetActiveQuest<WasabiBoardQuest>();
  // False sends the caller on to the ordinary loot. The static flag keeps a second crate from
  // releasing another board before the first is picked up.
  if (_boardSpawned || BoardUnlocked() || !quest) return false;
  // The quest is looked up again at the pickup: it may have ended in between.
  LootSpawner::Spawn(DropPoint(), [] {
    if (WasabiBoardQuest* active = QuestsSystem::TryGetActiveQuest<WasabiBoardQuest>()) active->UpdateQuestData(1);
    return true;
  }, quest->BoardImage());
  _boardSpawned = true;
  return true;
}

void Crate::SpawnIngredients(const std::vector<const Ingredient*>& caught) {
  // Picked once, so all items from one crate are the same ingredient. The integer range excludes
  // its upper end, which keeps the index valid.
  const Ingredient& pick = *caught[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(caught.size())))];
  const int count = CrateLootCount([] { return engine::Random::Range(1, 4); });
  // The drop point is drawn anew for each item, so items need not share a spot.
  for (int i = 0; i < count; ++i) LootSpawner::Spawn(DropPoint(), pick, kCrateStars);
}

void Crate::GiveGems() {
  // Gives 1 to 3 gems.
  const std::int32_t gems = engine::Random::Range(1, 4);
  PlayerMoney::AddMoney(Currency::Gems, gems, true);
  _onGemsFound.Invoke(gems);
}

}  // namespace game
