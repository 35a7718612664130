/*
 * Quest events mark the choice of targets as stale, and the next Update rebuilds the target list
 * for one guided quest. Each frame then picks the nearest live target, places and turns the arrow
 * and writes the distance, or hides everything. Fish reach the list by two routes, the manager's
 * registered fish during a rebuild and its registration event afterwards, and both pass through
 * the same filter.
 */
#include "dive/Compas.h"

#include "dive/AliveFishManager.h"
#include "dive/Crate.h"
#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "engine/core/FindObjects.h"
#include "quests/BringIngredientQuest.h"
#include "quests/QuestsSystem.h"
#include "quests/WasabiBoardQuest.h"
#include "ui/LabelLocalization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

engine::Vector2 Flat(const engine::Transform& transform) {
  const engine::Vector3 p = transform.position();
  return {p.x, p.y};
}

// Compares addresses, so the loot and the quest must refer to the same Ingredient object.
bool Carries(const Fish& fish, const Ingredient& wanted) {
  const auto& loot = fish._fishInfo._loot;
  return std::find(loot.begin(), loot.end(), &wanted) != loot.end();
}

// The distance in the language's unit ("6.0m", "6.0 м"); a broken translation falls back
// to metres as written.
std::string DistanceText(float distance) {
  // The number is formatted first and handed over as text, so a translation needs a plain {}
  // placeholder: 6.04 becomes "6.0", and "{}m" turns that into "6.0m".
  const std::string number = fmt::format("{:.1f}", distance);
  try {
    return fmt::format(fmt::runtime(LabelLocalization::Translate("compass_distance")), number);
  } catch (const fmt::format_error&) {
    return number + "m";
  }
}

}  // namespace

engine::Transform* Compas::Nearest(const std::vector<engine::Ref<engine::Transform>>& targets, engine::Vector2 from) {
  engine::Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const engine::Ref<engine::Transform>& target : targets) {
    if (!target) continue;
    const float distance = (Flat(*target) - from).magnitude();
    // The strict comparison keeps the earlier entry on a tie. An empty list, or one with only
    // destroyed targets, leaves null.
    if (distance < best) {
      best = distance;
      nearest = target.Get();
    }
  }
  return nearest;
}

void Compas::OnEnable() {
  // Handlers only set the flag, so several quest events in one frame cost a single rebuild.
  const auto changed = [this](Quest&) { _questsChanged = true; };
  _subscriptions.push_back(QuestsSystem::OnQuestStarted.Subscribe(changed));
  _subscriptions.push_back(QuestsSystem::OnQuestCompleted.Subscribe(changed));
  _subscriptions.push_back(QuestsSystem::OnQuestDropped.Subscribe(changed));
  // Any step of the board quest changes what is to be found: choose again.
  _subscriptions.push_back(QuestsSystem::OnQuestProgress.Subscribe([this](Quest& quest, int) {
    if (dynamic_cast<WasabiBoardQuest*>(&quest)) _questsChanged = true;
  }));
  _subscriptions.push_back(AliveFishManager::OnFishAdded.Subscribe([this](FishPresenter& fish) { AddIfWanted(fish); }));
  // Catches up on quests and fish that changed while the compass was disabled and unsubscribed.
  ChooseTargets();
}

// The handlers capture this object, so they must not outlive its enabled state; OnEnable
// subscribes afresh.
void Compas::OnDisable() { _subscriptions.clear(); }

void Compas::AddIfWanted(FishPresenter& fish) {
  // The cast yields null for no quest and for the board quest, so fish are ignored while crates
  // are the targets.
  const auto* bring = dynamic_cast<const BringIngredientQuest*>(_quest);
  if (bring && bring->IngredientToBring() && fish.GetFish() && Carries(*fish.GetFish(), *bring->IngredientToBring()))
    _transform.emplace_back(fish.transform());
}

void Compas::ChooseTargets() {
  _questsChanged = false;
  _quest = nullptr;
  _transform.clear();
  // The board quest takes precedence over an ingredient quest, but only until its first progress
  // step; after that the ingredient quest can be guided.
  if (auto* board = QuestsSystem::TryGetActiveQuest<WasabiBoardQuest>(); board && board->Progress() == 0) {
    _quest = board;
    for (Crate* crate : engine::FindObjectsOfType<Crate>(true)) _transform.emplace_back(crate->transform());
    return;
  }
  auto* bring = QuestsSystem::TryGetActiveQuest<BringIngredientQuest>();
  if (!bring || bring->Progress() >= bring->TargetProgress() || !bring->IngredientToBring()) return;
  // Must be set before the loop, because AddIfWanted reads the wanted ingredient from it.
  _quest = bring;
  if (AliveFishManager* manager = AliveFishManager::Instance()) {
    for (const engine::Ref<FishPresenter>& fish : manager->Registered())
      if (fish) AddIfWanted(*fish);
  }
}

void Compas::SetShown(bool shown) {
  if (_view && _view->activeSelf() != shown) _view->SetActive(shown);
  if (_parrent && _parrent->gameObject().activeSelf() != shown) _parrent->gameObject().SetActive(shown);
}

void Compas::Update() {
  // Comes before any use of the quest pointer, so a quest that just ended is replaced first.
  if (_questsChanged) ChooseTargets();
  PlayerPresenter* player = _player.Get();
  // A player without a graphics parent counts as visible.
  const bool diverSeen = player && player->IsAvailable && (!player->GraphicsParent() ||
                                                           player->GraphicsParent()->gameObject().activeInHierarchy());
  if (!_quest || !diverSeen) {
    SetShown(false);
    return;
  }
  const engine::Vector2 from = Flat(player->transform());
  engine::Transform* target = Nearest(_transform, from);
  const engine::Vector2 toTarget = target ? Flat(*target) - from : engine::Vector2::zero;
  const float distance = toTarget.magnitude();
  // Returning here also guarantees a distance above 4 for the division below, so it can never
  // divide by zero.
  if (!target || distance <= kHideDistance) {
    SetShown(false);
    return;
  }
  SetShown(true);
  // A target 6 right and 8 up is 10 away, giving the direction (0.6, 0.8). At radius 1.6 the arrow
  // sits 0.96 right and 1.28 up of the diver, turned about 53 degrees.
  const engine::Vector2 direction = toTarget / distance;
  if (_parrent) {
    _parrent->SetPosition({from.x + direction.x * _arrowRadius, from.y + direction.y * _arrowRadius, 0.0f});
    constexpr float kDegrees = 57.29578f;
    _parrent->SetEulerAngles({0.0f, 0.0f, std::atan2(direction.y, direction.x) * kDegrees});
  }
  if (_icon) _icon->sprite = _quest->Image();
  if (_distanceText) _distanceText->SetText(DistanceText(distance));
}

}  // namespace game
