/*
 * Builds the bag list from the inventory whenever the panel is enabled or a row's button removes
 * an entry. Opening takes the pause before activating the object, and both closing and disabling
 * release it. Each row remembers its entry by index, so the list is rebuilt as a whole after a
 * removal. The info box is filled separately by RenderInfo and reset on enabling.
 */
#include "dive/InventoryPanel.h"

#include "dive/Fish.h"
#include "engine/core/GameObject.h"
#include "engine/data/TranslationKeys.h"
#include "ui/LabelLocalization.h"

#include <fmt/args.h>
#include <fmt/format.h>


namespace game {

namespace {

std::string Formatted(const std::string& key, float value) {
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  args.push_back(value);
  try {
    // The pattern comes from a translation and is known only at run time, so a bad placeholder
    // surfaces as an exception here rather than at compile time.
    return fmt::vformat(LabelLocalization::Translate(key), args);
  } catch (const fmt::format_error&) {
    return LabelLocalization::Translate(key);  // a broken translation shows as written
  }
}

}  // namespace

void InventoryPanel::OnEnable() {
  RenderInventory();
  if (_icon) {
    _icon->sprite.clear();
    _icon->SetColor(engine::Color::clear);
  }
  if (_infoText) _infoText->SetText(LabelLocalization::Translate("bag_empty"));
  _onOpen.Invoke();
}

void InventoryPanel::OpenInventory() {
  // Opening again while the pause is held keeps the existing request instead of taking a second
  // one.
  if (!_pause.active()) _pause = engine::PauseRequest::Take("InventoryPanel");
  gameObject().SetActive(true);
}

void InventoryPanel::CloseInventory() {
  _pause.Release();
  gameObject().SetActive(false);
}

void InventoryPanel::RenderInventory() {
  if (!_inventory || !_inventoryParrent) return;
  // Hidden at once so a list rebuilt in this frame does not show the old rows too.
  for (int i = 0; i < _inventoryParrent->childCount(); ++i) {
    engine::GameObject& row = _inventoryParrent->GetChild(i).gameObject();
    row.SetActive(false);
    engine::Destroy(row);
  }

  const PlayerInventory& bag = *_inventory;
  if (_emptyText) _emptyText->SetActive(bag.Entries().empty());
  // The limit is cut to a whole number: 20.5 shows as 20.
  if (_weightCounter) _weightCounter->UpdateNumber(bag.TotalWeight(), static_cast<int>(bag.MaxWeight()));
  if (!_fishPrefab) return;
  engine::Ref<InventoryPanel> self(*this);
  // Indexes go stale on removal: after entry 1 of 3 goes, the former entry 2 sits at 1. Rebuilding
  // at once gives the remaining rows matching indexes.
  for (std::size_t i = 0; i < bag.Entries().size(); ++i) {
    InventoryFish& row = engine::Instantiate(_fishPrefab, _inventoryParrent.Get());
    // The rows show no stars: the catch is not graded until it reaches the stock.
    row.Render(*bag.Entries()[i].first, 0, [self, i] {
      // The callback runs long after this loop, when the panel or its inventory may be gone.
      if (!self || !self->_inventory) return;
      self->_inventory->RemoveIngredient(i);
      self->RenderInventory();
    }, nullptr);
  }
}

void InventoryPanel::RenderInfo(const Ingredient& fish) {
  if (_icon) {
    _icon->sprite = fish.Image();
    _icon->SetColor(engine::Color::white);
  }
  if (!_infoText) return;
  const auto* swimmer = dynamic_cast<const Fish*>(&fish);
  // An ingredient that is not a Fish has no movement data and is listed with speed 0.
  const float speed = swimmer ? swimmer->_fishMovement._defaultSpeed : 0.0f;
  _infoText->SetText(LabelLocalization::Translate(engine::TranslationKey(fish.Name())) + "\n" +
                     Formatted("bag_info_weight", fish.Weight()) + "\n" + Formatted("bag_info_speed", speed));
}

}  // namespace game
