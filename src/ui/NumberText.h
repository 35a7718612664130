#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ButtonPainter.h"
#include "ui/ColorType.h"
#include "ui/NumberFormat.h"
#include "ui/TextFormatingType.h"

#include <optional>
#include <string>

namespace game {

/// The label of every number the player sees: formats its value (plain, K/M, grouped
/// or as a clock) with an optional needed part, pulses and flashes on changes, counts
/// between values, drives an optional progress bar and greys out when the scene's
/// balance cannot pay it. Writes into the Text of its own object. Its animations run
/// on the unscaled clock, so they keep moving behind a paused screen.
class NumberText : public engine::Behaviour {
 public:
  /// Translate `_header` and `_outer` and take the language's font.
  bool _localize = true;
  /// Flash to `_animationColor` on every change.
  bool _playAnimation = false;
  bool _emtyIfZero = false;
  /// The initial value is shown as a float.
  bool _useFloat = false;
  bool _showNeededNumber = true;
  /// K/M for numbers, leading fields left out for clocks.
  bool _useAbbreviation = true;
  bool _splitByThousends = false;
  /// Wrap `_outer` in the needed part's colour and size.
  bool _formatOuterAsNumber = false;
  /// The current value (seconds for clocks).
  float _number = 0.0f;
  /// The needed amount and the bar's maximum; shown when positive.
  int _neededNumber = 0;
  TextFormatingType _clockText = TextFormatingType::Number;
  std::string _header;
  std::string _outer;
  /// Width the needed number is left-padded to with '0'.
  int _pad = 4;
  /// Size of the needed part, in percent.
  float _neededNumberSize = 100.0f;
  /// Pulse the scale on every change.
  bool _playerAnimation = true;
  engine::Ref<engine::Slider> _bar;
  engine::Ref<ButtonPainter> _buttonPainter;
  /// The label's own colour follows availability.
  bool _willChangeColor = false;
  engine::Color _normalColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color _neededNumberColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color _animationColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color _notAvailableColor{0.5f, 0.5f, 0.5f, 1.0f};
  /// Writes float values below the abbreviation threshold.
  std::string _floatFormating = "{0:0.0}";

  /// Shows `amount` as a whole number, keeping the needed number.
  void UpdateNumber(int amount);
  void UpdateNumber(int amount, int neededNumber);
  /// Shows `amount` through `_floatFormating`, keeping the needed number.
  void UpdateNumber(float amount);
  void UpdateNumber(float amount, int neededNumber);

  float Number() const { return _number; }
  /// Shows `value` as a float.
  void SetNumber(float value) { UpdateNumber(value); }

  /// Counts to `endValue` over one second from the current value.
  void AnimateNumber(int endValue);
  /// Counts from `start` (default: the current value, truncated) to `endValue` over
  /// `time` seconds of real time, showing every whole number on the way; stops the
  /// running count first.
  void AnimateNumber(int endValue, float time, std::optional<int> start = std::nullopt);
  /// Counts to `endValue` over one second from the current value.
  void AnimateNumber(float endValue);
  /// The same on floats, linear, every step through `_floatFormating`.
  void AnimateNumber(float endValue, float time, std::optional<float> start = std::nullopt);

  /// Shrinks to nothing over `time` seconds, then deactivates the object.
  void Hide(float time);

  void SetNormal() { ChangeColor(ColorType::Normal); }
  void SetNotAvailable() { ChangeColor(ColorType::NotAvailable); }
  /// Repaints the attached button and, with `_willChangeColor`, the label itself.
  void ChangeColor(ColorType colorType);
  /// The pulse (with `_playerAnimation` or `force`) and the flash (with `_playAnimation` or `force`).
  void PlayAnimation(bool force);

  /// The text's colour; clear without a text.
  engine::Color Color() const;
  void SetColor(engine::Color color);
  /// The label's text as shown; empty without a text.
  std::string ShownText() const;
  /// The format the last value was written with.
  const std::string& Format() const { return _format; }

  /// Shows the current value again: as a float with `_useFloat`, else as a whole number.
  void UpdateWithDefaultValue();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(ShownNumber number, const std::string& format);
  /// Writes the shown value again with the current translations, without animating.
  void Write();
  void FollowLanguage();
  engine::Color RestingColor() const;

  engine::Ref<engine::Text> _text;
  std::string _format{kIntegerFormat};
  ShownNumber _shown;
  engine::Subscription _languageChange;
  ColorType _colorType = ColorType::Normal;
  engine::Tween _valueAnimation;
};

}  // namespace game
