/*
 * Fills one list row from a dish or an ingredient and keeps the two callbacks its buttons run
 * later. An ingredient is first written with its real values; the player's stock then decides
 * whether a row with a lock masks them. The row keeps only a pointer to the ingredient, which must
 * therefore outlive its use through Fish(). Clear blanks the icon and name and forgets that
 * pointer.
 */
#include "dive/InventoryFish.h"

#include "bar/IngredientStorage.h"
#include "record/PlayerData.h"
#include "engine/data/TranslationKeys.h"
#include "ui/LabelLocalization.h"

#include <fmt/format.h>

#include <string>

namespace game {

namespace {

void SetFontOf(engine::Text& text) {
  // The font is set along with each translated text; when the current language supplies none, the
  // label keeps the one it has.
  if (const auto& font = LabelLocalization::Font()) text.font = *font;
}

}  // namespace

void InventoryFish::SetName(const std::string& name) {
  if (!_nameText) return;
  _nameText->SetText(LabelLocalization::Translate(engine::TranslationKey(name)));
  SetFontOf(*_nameText);
}

void InventoryFish::Render(const Dish& dish, Action button1Action, Action button2Action) {
  // A dish is not an ingredient, so Fish() must not go on returning what the row showed before.
  _fish = nullptr;
  if (_icon) {
    _icon->sprite = dish.Icon();
    _icon->SetColor(engine::Color::white);
  }
  SetName(dish.Name());
  _button1Action = std::move(button1Action);
  _button2Action = std::move(button2Action);
}

void InventoryFish::Render(const Ingredient& fish, std::int32_t stars, Action button1Action, Action button2Action) {
  _fish = &fish;
  if (_icon) {
    _icon->sprite = fish.Image();
    _icon->SetColor(engine::Color::white);
  }
  SetName(fish.Name());
  if (_starsView) _starsView->RenderStars(static_cast<float>(stars));
  if (_infoText) {
    _infoText->SetText(fmt::format("{}{}", fish.Weight(), LabelLocalization::Translate("kilogram")));
    SetFontOf(*_infoText);
  }
  _button1Action = std::move(button1Action);
  _button2Action = std::move(button2Action);

  if (!PlayerData::Instance) return;  // no stock to compare with (a bare screen)
  const IngredientStorage::Data stock = IngredientStorage::GetIngredientData(fish);
  // The test uses the lifetime catch, not the amount left, so an ingredient caught 5 times and
  // used up stays revealed with an amount of 0.
  const bool neverCaught = stock.TotalCaught == 0;
  if (_lock) {
    _lock->SetActive(neverCaught);
    // Black tinting leaves only the picture's silhouette; the white branch restores it when a row
    // is rendered again after a first catch.
    if (_icon) _icon->SetColor(neverCaught ? engine::Color::black : engine::Color::white);
    if (neverCaught) {
      if (_nameText) _nameText->SetText("???");
      if (_infoText) _infoText->SetText("???");
    }
  }
  if (_amountLabel) {
    // The amount is hidden only where the lock covers the row; a row without a lock shows it even
    // at 0.
    _amountLabel->gameObject().SetActive(!neverCaught || !_lock);
    _amountLabel->SetText(std::to_string(stock.Amount));
  }
  if (_totalAmountLabel) _totalAmountLabel->SetText(std::to_string(stock.TotalCaught));
  if (_idLabel) _idLabel->SetText(std::to_string(fish.Id()));
}

void InventoryFish::Clear() {
  _fish = nullptr;
  if (_icon) {
    _icon->sprite.clear();
    _icon->SetColor(engine::Color::clear);
  }
  if (_nameText) _nameText->SetText("");
}

void InventoryFish::InvokeButton1() {
  // Calling an empty std::function throws, and callers may pass null for a button they do not use.
  if (_button1Action) _button1Action();
}

void InventoryFish::InvokeButton2() {
  if (_button2Action) _button2Action();
}

void InventoryFish::Button1SetActive(bool active) {
  if (_button1ToHide) _button1ToHide->SetActive(active);
}

void InventoryFish::Button2SetActive(bool active) {
  if (_button2ToHide) _button2ToHide->SetActive(active);
}

void InventoryFish::LabelSetActive(bool active) {
  if (_labelToShow) _labelToShow->SetActive(active);
}

}  // namespace game
