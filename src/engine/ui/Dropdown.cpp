/*
 * Keeps a selected index, mirrors it in the caption and builds the open list anew on each Show.
 * Show puts a blocker and then the list under the root canvas; clicking a row sets the value and
 * hides the list, clicking the blocker only hides it. The blocker, the list and their
 * subscriptions last until Hide.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

constexpr float kItemTextInset = 20.0f;

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

void Stretch(RectTransform& rect) {
  rect.SetAnchors(Vector2::zero, Vector2::one);
  rect.SetSizeDelta(Vector2::zero);
  rect.SetAnchoredPosition(Vector2::zero);
}

}  // namespace

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  // Without options this is 0, which keeps the clamp range valid. With three options an index of 7
  // becomes 2.
  const int last = std::max(static_cast<int>(options.size()) - 1, 0);
  const int clamped = std::clamp(index, 0, last);
  // Setting the same index refreshes nothing, so after editing the options in place call
  // RefreshShownValue.
  if (clamped == _value) return;
  _value = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
  // The options can shrink after the value was set; an index out of range then shows an empty
  // option.
  const bool has = _value >= 0 && _value < static_cast<int>(options.size());
  const DropdownOption shown = has ? options[static_cast<std::size_t>(_value)] : DropdownOption{};
  if (captionText) captionText->SetText(shown.text);
  if (captionImage) {
    captionImage->sprite = shown.sprite;
    captionImage->SetEnabled(!shown.sprite.empty());
  }
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable()) return;
  const auto* own = dynamic_cast<const RectTransform*>(&transform());
  Canvas* canvas = own ? own->rootCanvas() : nullptr;
  if (!canvas) return;
  RectTransform& canvasRect = canvas->rectTransform();

  // Made before the list so that it comes earlier among the canvas's children and the rows lie
  // above it.
  GameObject& blocker = CreateUIObject("Dropdown Blocker", &canvasRect);
  Stretch(RectOf(blocker));
  blocker.AddComponent<Image>().SetColor(Color::clear);
  auto& blockerButton = blocker.AddComponent<Button>();
  blockerButton.colorTint = false;
  _subscriptions.push_back(blockerButton.onClick.Subscribe([this] { Hide(); }));
  _blocker = blocker;

  const Rect at = own->worldRect();
  const float rowHeight = itemHeight > 0 ? itemHeight : at.height;
  GameObject& list = CreateUIObject("Dropdown List", &canvasRect);
  RectTransform& listRect = RectOf(list);
  listRect.SetAnchors(Vector2::zero, Vector2::zero);
  listRect.SetPivot(Vector2(0.0f, 1.0f));
  listRect.SetSizeDelta(Vector2(at.width, rowHeight * static_cast<float>(options.size())));
  listRect.SetAnchoredPosition(Vector2(at.xMin(), at.yMin()));
  list.AddComponent<Image>().SetColor(listColor);
  _list = list;

  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject& item = CreateUIObject("Item " + std::to_string(i), &listRect);
    RectTransform& itemRect = RectOf(item);
    itemRect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    itemRect.SetPivot(Vector2(0.5f, 1.0f));
    itemRect.SetSizeDelta(Vector2(0.0f, rowHeight));
    // Rows hang from the top edge of the list: at a row height of 40, item 2 sits at -80.
    itemRect.SetAnchoredPosition(Vector2(0.0f, -rowHeight * static_cast<float>(i)));
    const int index = static_cast<int>(i);
    item.AddComponent<Image>().SetColor(index == _value ? selectedItemColor : listColor);
    auto& button = item.AddComponent<Button>();
    _subscriptions.push_back(button.onClick.Subscribe([this, index] {
      SetValue(index);
      Hide();
    }));

    GameObject& label = CreateUIObject("Label", &itemRect);
    RectTransform& labelRect = RectOf(label);
    Stretch(labelRect);
    // Must follow Stretch, which zeroes the size and position that these offsets change.
    labelRect.SetOffsetMin(Vector2(kItemTextInset, 0.0f));
    labelRect.SetOffsetMax(Vector2(-kItemTextInset, 0.0f));
    auto& text = label.AddComponent<Text>();
    // Keeps the label out of hit testing, so a click on the words reaches the row's button.
    text.raycastTarget = false;
    text.alignment = Alignment::Left;
    text.SetColor(itemTextColor);
    if (captionText) {
      text.font = captionText->font;
      text.fontSize = captionText->fontSize;
      text.isRightToLeftText = captionText->isRightToLeftText;
    }
    text.SetText(options[i].text);
  }
}

// Does nothing to a closed list, so it can run again on disable and on destroy.
void Dropdown::Hide() {
  if (_list) Destroy(*_list);
  if (_blocker) Destroy(*_blocker);
  _list.Reset();
  _blocker.Reset();
  _subscriptions.clear();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

// The list hangs under the canvas, not under this object, so it would otherwise outlive the
// dropdown.
void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
