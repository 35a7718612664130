/*
 * Turns pointer positions and values set by code into one clamped value, and lays out the fill and
 * handle to match. Value changes meet in Set, which clamps, ignores an unchanged result, stores,
 * redraws and then notifies. Pointer input is first measured as a 0..1 place along the track and
 * mapped onto the bounds; UpdateVisuals goes the other way, from value to anchors.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool IsHorizontal(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft; }
bool IsReversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

// Sorting the bounds first lets minValue lie above maxValue: with 10 and 0, a value of 12 becomes
// 10.
float ClampSliderValue(float value, float minValue, float maxValue, bool wholeNumbers) {
  const float low = Mathf::Min(minValue, maxValue);
  const float high = Mathf::Max(minValue, maxValue);
  float clamped = Mathf::Clamp(value, low, high);
  if (wholeNumbers) clamped = Mathf::Round(clamped);
  return clamped;
}

void Slider::SetMinValue(float value) {
  _minValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  _maxValue = value;
  Set(_value, true);
  // Set returns early when the value still fits, yet its place has moved: at 5 in 0..10, raising
  // the maximum to 20 takes the handle from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  _wholeNumbers = value;
  Set(_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
  if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
  return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::Set(float value, bool notify) {
  const float clamped = ClampSliderValue(value, _minValue, _maxValue, _wholeNumbers);
  // An unchanged value raises no event, which also ends the loop when a listener sets the same
  // value back.
  if (clamped == _value) return;
  _value = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(_value);
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEventData& eventData) {
  // The base call decides whether the press counts, so it must come before isPointerDown is read.
  Selectable::OnPointerDown(eventData);
  if (isPointerDown()) SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
  // The control may have stopped being interactable since the press began, so both are tested.
  if (isPointerDown() && IsInteractable()) SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  // The handle (or fill) travels across its parent, so that is the track to measure.
  const RectTransform* track = dynamic_cast<const RectTransform*>(&transform());
  if (handleRect && handleRect->parent()) track = dynamic_cast<const RectTransform*>(handleRect->parent());
  else if (fillRect && fillRect->parent()) track = dynamic_cast<const RectTransform*>(fillRect->parent());
  // The casts give null when the parent is not a RectTransform; the pointer is then ignored.
  if (!track) return;
  const Vector2 local = track->ScreenToLocalPoint(eventData.position);
  const Rect area = track->rect();
  float t = IsHorizontal(direction) ? Mathf::InverseLerp(area.xMin(), area.xMax(), local.x)
                                    : Mathf::InverseLerp(area.yMin(), area.yMax(), local.y);
  // For RightToLeft a pointer a quarter of the way from the left gives 0.25, turned into 0.75, so
  // bounds of 0..10 yield 7.5.
  if (IsReversed(direction)) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool horizontal = IsHorizontal(direction);
  const bool reversed = IsReversed(direction);
  auto along = [horizontal](float axisValue, float crossValue) {
    return horizontal ? Vector2(axisValue, crossValue) : Vector2(crossValue, axisValue);
  };
  // At t = 0.3 the fill spans 0..0.3 along the axis, or 0.7..1 when reversed, and the full width
  // across it.
  if (fillRect) fillRect->SetAnchors(along(reversed ? 1.0f - t : 0.0f, 0.0f), along(reversed ? 1.0f : t, 1.0f));
  if (handleRect) {
    const float at = reversed ? 1.0f - t : t;
    handleRect->SetAnchors(along(at, 0.0f), along(at, 1.0f));
  }
}

}  // namespace engine
