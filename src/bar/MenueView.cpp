#include "bar/MenueView.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

void MenueView::OnEnable() { Draw(); }

void MenueView::LateUpdate() { Draw(); }

void MenueView::Draw() {
  if (!_dishStorage) return;
  // Tonight's own dishes (the quest dish among them) take the signs first; the dishes
  // always offered fill the signs left over.
  MenueTable menue = _dishStorage->EveningMenue();
  const MenueTable& always = _dishStorage->BaseMenue();
  menue.insert(menue.end(), always.begin(), always.end());
  const std::size_t shown = std::min(menue.size(), static_cast<std::size_t>(std::max(_dishStorage->MaxDishToServe(), 0)));
  for (std::size_t i = 0; i < _signs.size(); ++i) {
    MenueSign* sign = _signs[i].Get();
    if (!sign) continue;
    sign->gameObject().SetActive(i < shown);
    sign->SetIconVisible(i < menue.size());
    if (i < menue.size()) sign->Show(menue[i]);
  }
}

}  // namespace game
