/*
 * Writes a number to a text label and animates it. Every UpdateNumber, and with it each step of
 * AnimateNumber, goes through Show, which stores the value and format, plays the effects and calls
 * Write. Write composes the text, feeds the bar and asks NumberPanelsManager for a repaint, which
 * comes back as ChangeColor. A language change calls Write alone, using the stored value.
 */
#include "ui/NumberText.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "ui/LabelLocalization.h"
#include "ui/NumberPanelsManager.h"

#include <cmath>
#include <limits>
#include <memory>

namespace game {
namespace {

constexpr float kPulseStepSeconds = 0.1f;
constexpr float kFlashStepSeconds = 0.1f;
constexpr float kAppearSeconds = 0.5f;
constexpr engine::Vector3 kPulseScale{0.9f, 1.1f, 0.9f};

int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // As a float the int maximum rounds up to 2147483648, so >= catches each value the cast could
  // not hold.
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

void NumberText::UpdateNumber(int amount) { UpdateNumber(amount, _neededNumber); }

void NumberText::UpdateNumber(int amount, int neededNumber) {
  _neededNumber = neededNumber;
  Show({static_cast<double>(amount), false}, std::string(kIntegerFormat));
}

void NumberText::UpdateNumber(float amount) { UpdateNumber(amount, _neededNumber); }

void NumberText::UpdateNumber(float amount, int neededNumber) {
  _neededNumber = neededNumber;
  Show({static_cast<double>(amount), true}, _floatFormating);
}

void NumberText::AnimateNumber(int endValue) { AnimateNumber(endValue, 1.0f); }

void NumberText::AnimateNumber(int endValue, float time, std::optional<int> start) {
  // Two running counts would write to the same label in turn, so the earlier one is stopped.
  // Without a start the count begins at the number last stored.
  _valueAnimation.Kill();
  const int from = start.value_or(TruncateToInt(_number));
  // Each whole number is shown once, so the pulse plays per step rather than restarting every frame.
  auto shown = std::make_shared<std::optional<int>>();
  _valueAnimation = engine::Tweens::To<int>(
                        [from] { return from; },
                        [this, shown](int value) {
                          // shown starts empty, so the first step is written even if the label
                          // already reads that number.
                          if (*shown == value) return;
                          *shown = value;
                          UpdateNumber(value);
                        },
                        endValue, time)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(true)
                        .SetTarget(*this);
}

void NumberText::AnimateNumber(float endValue) { AnimateNumber(endValue, 1.0f); }

void NumberText::AnimateNumber(float endValue, float time, std::optional<float> start) {
  _valueAnimation.Kill();
  const float from = start.value_or(_number);
  _valueAnimation = engine::Tweens::To<float>([from] { return from; }, [this](float value) { UpdateNumber(value); },
                                              endValue, time)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(true)
                        .SetTarget(*this);
}

void NumberText::Hide(float time) {
  // Tweens already bound to this transform would pull against the shrink. Enabling the object
  // again scales it back to 1 in OnEnable.
  engine::Tweens::Kill(transform());
  engine::Tweens::Scale(transform(), 0.0f, time)
      .SetUpdate(true)
      .SetLink(*this)
      .OnComplete([this] { gameObject().SetActive(false); });
}

void NumberText::ChangeColor(ColorType colorType) {
  // Stored before painting, as RestingColor reads it; the button is painted even when
  // _willChangeColor keeps the label's own colour.
  _colorType = colorType;
  if (_buttonPainter) _buttonPainter->PaintButton(colorType);
  if (_willChangeColor && _text) _text->SetColor(RestingColor());
}

void NumberText::PlayAnimation(bool force) {
  engine::Text* text = _text.Get();
  if (!text) return;
  // _playerAnimation gates the scale pulse and _playAnimation the colour flash; force plays both.
  if (_playerAnimation || force) {
    engine::Transform& target = text->transform();
    // Updates can come faster than the 0.2 seconds of a pulse. SetTarget below lets this Kill find
    // the previous one, and the new one still ends at scale 1.
    engine::Tweens::Kill(target);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(target, kPulseScale, kPulseStepSeconds))
        .Append(engine::Tweens::Scale(target, 1.0f, kPulseStepSeconds))
        .SetTarget(target)
        .SetUpdate(true);
  }
  if (_playAnimation || force) {
    engine::Tweens::Kill(*text);
    // Flashes back to the resting colour read at each step, so a label greyed out
    // during the flash ends grey rather than in its normal colour.
    engine::Tweens::Float(0.0f, 1.0f, kFlashStepSeconds,
                          [this](float t) {
                            // Two yoyo loops take t from 0 to 1 and back, so the final step
                            // restores the plain resting colour.
                            if (_text) _text->SetColor(engine::Color::Lerp(RestingColor(), _animationColor, t));
                          })
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .SetTarget(*text)
        .SetLink(*this);
  }
}

engine::Color NumberText::Color() const { return _text ? _text->color() : engine::Color::clear; }

void NumberText::SetColor(engine::Color color) {
  if (_text) _text->SetColor(color);
}

std::string NumberText::ShownText() const { return _text ? _text->text() : std::string(); }

void NumberText::UpdateWithDefaultValue() {
  if (_useFloat)
    UpdateNumber(_number);
  else
    UpdateNumber(TruncateToInt(_number), _neededNumber);
}

void NumberText::Awake() {
  _text = GetComponent<engine::Text>();
  if (_text) _text->SetColor(_normalColor);
}

void NumberText::OnEnable() {
  engine::Tweens::Scale(transform(), 1.0f, kAppearSeconds).SetUpdate(true);
  if (_localize && _text)
    if (const auto& font = LabelLocalization::Font()) _text->font = *font;
}

void NumberText::Start() {
  NumberPanelsManager::AddText(*this);
  // Also shows a number set before Awake, which Show kept although there was no text yet.
  UpdateWithDefaultValue();
  if (!_localize) return;
  engine::Ref<NumberText> self = this;
  _languageChange = engine::Localization::OnLanguageChange.Bind(self, [self] { self->FollowLanguage(); });
}

void NumberText::OnDestroy() {
  _languageChange.Reset();
  NumberPanelsManager::RemoveText(*this);
}

void NumberText::Show(ShownNumber number, const std::string& format) {
  _format = format;
  _shown = number;
  // _shown keeps the exact value for the text; _number is its float copy, the start of later
  // counts and the bar's value. Both are stored even without a text.
  _number = static_cast<float>(number.value);
  if (!_text) return;
  PlayAnimation(false);
  Write();
}

void NumberText::FollowLanguage() {
  if (!_text) return;
  if (const auto& font = LabelLocalization::Font()) _text->font = *font;
  // Write rather than Show, so a change of language neither pulses nor flashes.
  Write();
}

void NumberText::Write() {
  engine::Text* text = _text.Get();
  if (!text) return;
  NumberFormatOptions options;
  options.clockText = _clockText;
  options.useAbbreviation = _useAbbreviation;
  options.splitByThousends = _splitByThousends;
  options.showNeededNumber = _showNeededNumber;
  options.emtyIfZero = _emtyIfZero;
  options.formatOuterAsNumber = _formatOuterAsNumber;
  options.neededNumber = _neededNumber;
  options.pad = _pad;
  options.neededNumberSize = _neededNumberSize;
  options.neededNumberColor = _neededNumberColor;
  options.header = _localize ? LabelLocalization::Translate(_header) : _header;
  options.outer = _localize ? LabelLocalization::Translate(_outer) : _outer;
  text->SetText(ComposeNumberText(options, _shown, _format));

  if (_bar) {
    // The maximum goes first, so the value is set against the current range.
    _bar->SetMaxValue(static_cast<float>(_neededNumber));
    _bar->SetValue(_number);
  }
  // The new number may have crossed the balance. ChangeColor does not call Write, so this cannot
  // loop.
  NumberPanelsManager::Repaint(*this);
}

engine::Color NumberText::RestingColor() const {
  return _willChangeColor && _colorType == ColorType::NotAvailable ? _notAvailableColor : _normalColor;
}

}  // namespace game
