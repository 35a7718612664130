/*
 * Drives the hat grid, the preview and the granting of hats from one screen. _showingHat is the
 * previewed id, which the buttons and the description follow, while the worn hat stays in the
 * record until SelectShowingHat stores another. The Render that finds no tiles builds them and
 * fixes their order; later ones just refresh the marks. Open activates the object first, because
 * that runs Awake on the first opening and takes the pause.
 */
#include "rewards/HatsAndSkinsView.h"

#include "engine/core/Time.h"
#include "record/Chest.h"
#include "rewards/ChestsManager.h"
#include "rewards/QuestHats.h"
#include "rewards/SkinsSystem.h"
#include "ui/LabelLocalization.h"

#include <algorithm>
#include <utility>

namespace game {

// Each group gets its own band of 1000, which holds while ids stay below 1000: achievement hat 5
// sorts at 2005 when owned and 7005 when locked, gift 11 at 1011 either way.
int HatSortKey(const HatInfo& hat, bool unlocked) {
  switch (hat._unlockType) {
    case HatUnlockType::Present: return hat.ID + 1000;
    case HatUnlockType::Quest: return hat.ID + (unlocked ? 2000 : 7000);
    case HatUnlockType::Money: return hat.ID + (unlocked ? 3000 : 8000);
    default: return hat.ID;
  }
}

void HatsAndSkinsView::Awake() {
  _showingHat = SkinsSystem::CurrentHat();
  Render();
  QuestHats::TryUnlockHats();
}

void HatsAndSkinsView::OnEnable() {
  _stayed = 0.0;
  if (!_pause.active()) _pause = engine::PauseRequest::Take("HatsAndSkinsView");
}

void HatsAndSkinsView::OnDisable() {
  _stayed = 0.0;
  _pause.Release();
}

// Real time: the game stands still while the screen is open.
void HatsAndSkinsView::Update() {
  if (_stayed < 0.0) return;
  _stayed += engine::Time::unscaledDeltaTime();
  if (_stayed < kStaySeconds) return;
  // A negative count marks the stay as handled until the object is enabled again; leaving early
  // restarts the count from zero.
  _stayed = -1.0;
  if (!SkinsSystem::GetHatUnlocked(kStayHat)) UnlockHat(kStayHat);
}

void HatsAndSkinsView::Open() {
  gameObject().SetActive(true);
  _showingHat = SkinsSystem::CurrentHat();
  Render();
}

std::vector<int> HatsAndSkinsView::TileOrder() const {
  std::vector<int> ids;
  for (const auto& tile : _tiles) {
    if (tile) ids.push_back(tile->Id());
  }
  return ids;
}

void HatsAndSkinsView::Render() {
  const SkinsData* catalogue = SkinsSystem::Data();
  if (!catalogue) return;
  if (_tiles.empty() && _content && _tile) {
    std::vector<std::pair<const HatInfo*, int>> keyed;
    for (const HatInfo& hat : *catalogue) keyed.emplace_back(&hat, HatSortKey(hat, SkinsSystem::GetHatUnlocked(hat.ID)));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // From the last child down, so removals cannot shift the indices still to be visited.
    for (int i = _content->childCount() - 1; i >= 0; --i) engine::Destroy(_content->GetChild(i).gameObject());
    engine::Ref<HatsAndSkinsView> self = this;
    for (const auto& [hat, key] : keyed) {
      HatView& tile = engine::Instantiate(_tile, _content.Get());
      const int id = hat->ID;
      // The handler tests its reference to the screen, so a tap after the screen is gone does
      // nothing.
      tile.Setup(id, [self, id] {
        if (self) self->ShowHat(id);
      });
      _tiles.emplace_back(&tile);
    }
  } else {
    for (const auto& tile : _tiles) {
      if (tile) tile->UpdateIcons();
    }
  }
  UpdateButtons();
}

void HatsAndSkinsView::UpdateButtons() {
  const SkinsData* catalogue = SkinsSystem::Data();
  if (!catalogue) return;
  const HatInfo& hat = (*catalogue)[_showingHat];
  if (_description) {
    _description->SetText(LabelLocalization::Translate("hat_" + hat._description + "_how_get"));
  }
  const bool unlocked = SkinsSystem::GetHatUnlocked(_showingHat);
  if (_selectButton) {
    // Hidden for a locked hat, greyed out for the one already worn.
    _selectButton->gameObject().SetActive(unlocked);
    _selectButton->interactable = _showingHat != SkinsSystem::CurrentHat();
  }
  if (_getButton) {
    _getButton->SetActive(!unlocked && hat._unlockType == HatUnlockType::Present && _showingHat == kGiftHat);
  }
}

void HatsAndSkinsView::ShowHat(int id) {
  _showingHat = id;
  SkinsSystem::ShowHat(id);
  UpdateButtons();
  _onHatShown.Invoke(id);
}

void HatsAndSkinsView::SelectShowingHat() {
  SkinsSystem::SelectHat(_showingHat);
  if (_selectButton) _selectButton->interactable = false;
  Render();
  _onHatChanged.Invoke(_showingHat);
}

void HatsAndSkinsView::GetButton() {
  if (_showingHat != kGiftHat) return;
  UnlockHat(kGiftHat);
}

void HatsAndSkinsView::UnlockHat(int id) {
  // Ownership is recorded before the chest is queued, and the closing Render then draws the tile
  // unlocked.
  SkinsSystem::UnlockHat(id);
  ChestsManager::EnqueueHatChest(Chest(ChestType::Epic, 0, 0, {}, {id}));
  ChestsManager::OpenHatQueueChests();
  Render();
}

void HatsAndSkinsView::Exit() {
  // Raises the selection event again with the recorded hat, which undoes a preview because
  // previews store nothing.
  SkinsSystem::SelectHat(SkinsSystem::CurrentHat());
  gameObject().SetActive(false);
}

}  // namespace game
