/*
 * Shows the charge through the bar's colour and height, while its alpha belongs to Start and the
 * fade.
 */
#include "bar/TurboBarViewer.h"

#include "engine/core/GameObject.h"

#include "engine/tween/Tweens.h"

namespace game {

void TurboBarViewer::Start() { SetAlpha(0.0f); }

void TurboBarViewer::SetAlpha(float alpha) {
  if (_image) _image->color.a = alpha;
}

void TurboBarViewer::UpdateColor(float value) {
  if (_image) {
    // The gradient's colour brings its own alpha, which would undo a running fade, so the current
    // one is put back.
    const float alpha = _image->color.a;
    _image->color = _gradient.Evaluate(value);
    _image->color.a = alpha;
    _image->transform().SetLocalScale({1.0f, value, 1.0f});
  }
  // Each rise restarts the fade, which keeps the bar visible while charging; a steady or falling
  // charge lets it run out.
  if (value > _prevValue) Show();
  _prevValue = value;
}

void TurboBarViewer::Show() {
  if (!_image) return;
  _fade.Kill();
  SetAlpha(1.0f);
  engine::Ref<engine::SpriteRenderer> image = _image;
  _fade = engine::Tweens::NewSequence();
  _fade.SetLink(gameObject());
  // With `_time` at 3 the bar stays opaque for 1.5 s, then fades for 1.5 s.
  _fade.AppendInterval(_time / 2.0f);
  _fade.Append(engine::Tweens::Float(1.0f, 0.0f, _time / 2.0f, [image](float alpha) {
    if (image) image->color.a = alpha;
  }));
}

void TurboBarViewer::OnJoysticMove(engine::Vector2 move) {
  engine::Vector3 local = transform().localPosition();
  local.x = move.x > 0.0f ? -1.1f : 1.1f;
  transform().SetLocalPosition(local);
}

}  // namespace game
