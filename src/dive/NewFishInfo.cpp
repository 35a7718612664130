/*
 * Shows a card for the fish just added to the bag: it slides in, stays a while and slides out
 * again. Awake takes the card's laid-out position as the shown one and moves the card away by
 * _moveOffset. OnEnable binds OnAdd to the inventory, and each catch then refills the card and
 * restarts the slide.
 */
#include "dive/NewFishInfo.h"

#include "bar/IngredientStorage.h"
#include "record/PlayerData.h"
#include "engine/data/TranslationKeys.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "ui/LabelLocalization.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

engine::RectTransform* RectOf(engine::GameObject& object) { return object.GetComponent<engine::RectTransform>(); }

}  // namespace

void NewFishInfo::Awake() {
  engine::RectTransform* rect = RectOf(gameObject());
  if (!rect) return;
  _defaultPosition = rect->anchoredPosition();
  rect->SetAnchoredPosition(_defaultPosition + _moveOffset);
}

void NewFishInfo::OnEnable() {
  if (!_inventory) return;
  _added = _inventory->OnAddFish.Bind(engine::Ref<NewFishInfo>(*this), &NewFishInfo::OnAdd);
}

void NewFishInfo::OnAdd(const Ingredient& ingredient, std::int32_t stars) {
  // A catch during a running slide must stop it first, or two sequences would move the same card;
  // the new slide starts from wherever the card is.
  _moveTween.Kill();
  if (_icon) _icon->sprite = ingredient.Image();
  if (_nameText) {
    _nameText->SetText(LabelLocalization::Translate(engine::TranslationKey(ingredient.Name())));
    if (const auto& font = LabelLocalization::Font()) _nameText->font = *font;
  }
  if (_starsView) _starsView->RenderStars(static_cast<float>(stars));
  if (_numbersText) _numbersText->SetText(fmt::format("{}{}", ingredient.Weight(), LabelLocalization::Translate("kg")));
  if (_newText) {
    // Without a player record the fish is not marked as new.
    const bool neverCaught =
        PlayerData::Instance && IngredientStorage::GetIngredientData(ingredient).TotalCaught == 0;
    const auto& entries = _inventory->Entries();
    // Entries match by address, so the bag must hold the same ingredient object that the event
    // passes.
    const auto inBag = std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == &ingredient; });
    // Counts on the bag already holding this catch: the first of its kind gives 1 and may show the
    // mark, a second gives 2 and hides it.
    _newText->SetActive(neverCaught && inBag == 1);
  }
  engine::RectTransform* rect = RectOf(gameObject());
  if (!rect) return;
  _moveTween = engine::Tweens::NewSequence()
                   .Append(engine::UITweens::AnchorPos(*rect, _defaultPosition, kInSeconds))
                   .AppendInterval(kStaySeconds)
                   .Append(engine::UITweens::AnchorPos(*rect, _defaultPosition + _moveOffset, kOutSeconds))
                   .SetLink(gameObject());
}

}  // namespace game
