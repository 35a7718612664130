#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace game {

/// The sprint charge beside the player: coloured by the charge, shown while it rises,
/// fading out after a while, always behind the player's back.
class TurboBarViewer : public engine::Behaviour {
 public:
  /// Colours the bar by `value` (0..1) and shows it when the charge rose.
  void UpdateColor(float value);
  /// Fully visible, fading out over the second half of `_time`.
  void Show();
  /// Keeps the bar behind the player.
  void OnJoysticMove(engine::Vector2 move);

  void Start() override;

  engine::Ref<engine::SpriteRenderer> _image;
  engine::Gradient _gradient;
  /// Seconds from showing to fully faded.
  float _time = 3.0f;

 private:
  void SetAlpha(float alpha);

  float _prevValue = 0.0f;
  engine::Sequence _fade;
};

}  // namespace game
