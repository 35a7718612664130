/*
 * Runs the countdown as one tween sequence on a single label, whose word is swapped by callbacks
 * while its scale is zero.
 */
#include "bar/SpawnerCountdown.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void SpawnerCountdown::Awake() {
  if (_text) _text->gameObject().SetActive(false);
}

void SpawnerCountdown::StartCountdown() {
  if (!_text) return;
  engine::Text& text = *_text;
  engine::Transform& box = text.transform();
  // A countdown still running would go on scaling the label, so it is stopped before the scale and
  // the faded colour are reset.
  _countdown.Kill();
  box.SetLocalScale(engine::Vector3::zero);
  text.SetColor(engine::Color::white);
  engine::Ref<engine::Text> label = _text;
  // The callbacks run after this method has returned, so each holds its own word and a reference
  // it checks first.
  auto say = [label](std::string word) {
    return [label, word = std::move(word)] {
      if (!label) return;
      label->SetText(word);
      label->gameObject().SetActive(true);
    };
  };
  _countdown = engine::Tweens::NewSequence();
  _countdown.SetLink(gameObject());
  // 2 s of lead plus three numbers of 0.3 + 0.4 + 0.3 s bring the last word at 5 s.
  _countdown.AppendInterval(2.0f);
  for (const char* number : {"3", "2", "1"}) {
    _countdown.AppendCallback(say(number));
    _countdown.Append(engine::Tweens::Scale(box, 1.0f, 0.3f));
    _countdown.AppendInterval(0.4f);
    _countdown.Append(engine::Tweens::Scale(box, 0.0f, 0.3f));
  }
  _countdown.AppendCallback(say(_goText));
  _countdown.Append(engine::Tweens::Scale(box, 1.0f, 0.3f));
  _countdown.AppendInterval(1.0f);
  _countdown.Append(engine::Tweens::ToAlpha(text, &engine::Text::color, &engine::Text::SetColor, 0.0f, 0.8f));
  _countdown.Join(engine::Tweens::Scale(box, 0.0f, 0.8f));
  _countdown.AppendCallback([label] {
    if (label) label->gameObject().SetActive(false);
  });
}

}  // namespace game
