#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

/// The press-and-hold control: holding it for `_holdTime` seconds of real time finishes
/// it; let go early and the fill drains (a full fill in one second). Reports its fill
/// 0..1 on every change.
class HoldButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  /// Seconds of holding needed.
  float _holdTime = 3.0f;
  /// The tinted image; the own one when left empty.
  engine::Ref<engine::Graphic> _targetGraphics;
  engine::Color _defaultColor = engine::Color::white;
  engine::Color _disabledColor = engine::Color::white;
  engine::Event<float> _onUpdateValue;
  engine::Event<> _onFinish;
  engine::Event<> _onClick;

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  virtual bool Interactable() const { return _interactable; }
  /// Tints the graphic; turning it off empties the fill.
  virtual void SetInteractable(bool value);
  /// Adds `amount` seconds to the held time (never below 0) and reports the fill.
  virtual void UpdateValue(float amount);

  /// Seconds held so far.
  float Value() const { return _value; }
  bool PointerHolding() const { return _pointerHolding; }
  /// The key's side of the control: press and release as the pointer would.
  void Press();
  void Release();

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 protected:
  bool _interactable = true;

 private:
  void Tint();

  float _value = 0.0f;
  bool _pointerHolding = false;
};

}  // namespace game
