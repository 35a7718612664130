#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// `value` kept within [min(minValue, maxValue), max(...)], rounded (halves to even) when
/// `wholeNumbers`.
float ClampSliderValue(float value, float minValue, float maxValue, bool wholeNumbers);

/// Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between a minimum and a maximum, set by code or by pressing and dragging
/// along the slider. The fill rectangle's anchors stretch from the start to the value;
/// the handle's anchors sit at the value.
class Slider : public Selectable, public IDragHandler {
 public:
  /// Raised with the new value whenever SetValue (or a drag) changes it.
  Event<float> onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  float minValue() const { return _minValue; }
  float maxValue() const { return _maxValue; }
  bool wholeNumbers() const { return _wholeNumbers; }
  /// The bounds and the rounding re-clamp the current value (raising onValueChanged if it moves).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool value);

  float value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 between the bounds (0 when they are equal).
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnEnable() override;
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;

 private:
  void Set(float value, bool notify);
  void SetFromPointer(const PointerEventData& eventData);
  void UpdateVisuals();

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
};

}  // namespace engine
