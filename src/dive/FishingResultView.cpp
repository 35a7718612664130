/*
 * Carries a dive's result over a scene change in static storage and shows it in a panel. SetResult
 * stores the result and raises a flag; the next Start lowers the flag and renders. Render rebuilds
 * the rows and holds a pause, which Close or OnDisable gives back.
 */
#include "dive/FishingResultView.h"

#include "engine/core/ProcessWide.h"
#include "ui/LabelLocalization.h"

#include <fmt/format.h>

namespace game {
namespace {

struct Pending {
  FishingResult result;
  bool showOnNextStart = false;
};

Pending& Stored() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static Pending pending;
  return pending;
}

const engine::ProcessWideReset sReset{[] { Stored() = Pending{}; }};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void FishingResultView::SetResult(float depth, const std::vector<const Ingredient*>& caughtFish) {
  Stored().result = FishingResult(depth, caughtFish);
  Stored().showOnNextStart = true;
}

const FishingResult& FishingResultView::Result() { return Stored().result; }

bool FishingResultView::ShowOnNextStart() { return Stored().showOnNextStart; }

void FishingResultView::Start() {
  SetShown(_parrent, false);
  if (!Stored().showOnNextStart) return;
  // Lowered before rendering, so a later Start leaves the panel hidden; the result itself stays
  // readable through Result().
  Stored().showOnNextStart = false;
  Render(Stored().result);
}

void FishingResultView::Render(const FishingResult& result) {
  // Catch rows and dish icons share this list, so one pass clears both before a new result is
  // drawn.
  for (const engine::Ref<engine::GameObject>& row : _rows) {
    if (row) engine::Destroy(*row.Get());
  }
  _rows.clear();
  SetShown(_parrent, true);
  // Rendering again while the panel is open keeps the pause already held.
  if (!_pause.active()) _pause = engine::PauseRequest::Take("FishingResultView");

  const std::vector<FishingResult::Catch> caught = result.CaughtFish();
  const std::vector<const Dish*> opened = result.DishOpened();
  SetShown(_bestText, result.DepthRecord());
  SetShown(_fishCaughtEmpty, caught.empty());
  SetShown(_sushiOpenedEmpty, opened.empty());
  if (_fishCaughtParrent && _fishAmountPrefab) {
    for (const auto& [fish, count] : caught) {
      InventoryFish& row = engine::Instantiate(_fishAmountPrefab, _fishCaughtParrent.Get());
      row.Render(*fish, 0, {}, {});
      if (row._amountLabel) row._amountLabel->SetText(fmt::format("×{}", count));
      _rows.emplace_back(row.gameObject());
    }
  }
  if (_sushiOpenedParrent && _dishIconPrefab) {
    for (const Dish* dish : opened) {
      engine::Image& icon = engine::Instantiate(_dishIconPrefab, _sushiOpenedParrent.Get());
      icon.sprite = dish->Icon();
      icon.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      _rows.emplace_back(icon.gameObject());
    }
  }
  if (_depthText) {
    // One decimal is kept: a depth of 12.34 reads 12.3, followed by the translated unit.
    _depthText->SetText(fmt::format("{:.1f}{}", result.Depth(), LabelLocalization::Translate("depth_unit")));
  }
}

void FishingResultView::Close() {
  SetShown(_parrent, false);
  _pause.Release();
}

void FishingResultView::OnDisable() { _pause.Release(); }

}  // namespace game
