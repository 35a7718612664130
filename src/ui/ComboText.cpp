/*
 * Each Add raises the count, refills the countdown and restarts the label's tweens, while Update
 * drains the countdown in game time and zeroes the count when it runs out. The two share the count
 * and the timer, which keep working even when no label is set.
 */
#include "ui/ComboText.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace game {
namespace {

constexpr float kPopSeconds = 0.125f;

}  // namespace

void ComboText::Add() {
  ++_currentCombo;
  _currentTimer = _comboTime;
  engine::Text* text = _text.Get();
  if (!text) return;
  text->SetText("x" + std::to_string(_currentCombo));
  // Tweens left over from the previous Add would compete with the new ones for colour and scale.
  engine::Tweens::Kill(*text);
  engine::Tweens::Kill(text->transform());

  const float fullness =
      _max == 0 ? 0.0f : engine::Mathf::Clamp01(static_cast<float>(_currentCombo) / static_cast<float>(_max));
  text->SetColor(_gradient.Evaluate(fullness).WithAlpha(0.0f));
  text->transform().SetLocalScale(engine::Vector3::one * (2.0f * _scale.y));

  const auto getColor = [](const engine::Text& label) { return label.color(); };
  const auto setColor = [](engine::Text& label, engine::Color color) { label.SetColor(color); };
  engine::Tweens::ToAlpha(*text, getColor, setColor, 1.0f, kPopSeconds);
  // With the defaults, a combo of 2 has fullness 2 / 4 = 0.5, so the label shrinks from 2 * 1.5 =
  // 3 to 1 + 0.5 * 0.5 = 1.25.
  engine::Tweens::Scale(text->transform(), _scale.x + fullness * (_scale.y - _scale.x), kPopSeconds);
  engine::Tweens::ToAlpha(*text, getColor, setColor, 0.0f, _comboTime / 2.0f).SetDelay(_comboTime / 2.0f);
}

void ComboText::Awake() {
  if (_text) _text->SetColor(engine::Color::white.WithAlpha(0.0f));
}

void ComboText::Update() {
  if (_currentTimer <= 0.0f) return;
  _currentTimer -= engine::Time::deltaTime();
  if (_currentTimer <= 0.0f) {
    _currentTimer = 0.0f;
    _currentCombo = 0;
  }
}

}  // namespace game
