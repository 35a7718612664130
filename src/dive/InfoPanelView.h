#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Volume.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NumberText.h"

#include <optional>

namespace game {

class PlayerHydrogen;

/// The dive's gauge panel: the depth of its target (the player, or the camera while the
/// player is out of play), the oxygen gauge, the low-oxygen alarm and the warnings of
/// depths beyond the suit's rating (colours, zone name, shadow and vignette).
class InfoPanelView : public engine::Behaviour {
 public:
  /// World y of the water surface the depth is measured from.
  float _surfaceLevel = 8.0f;
  engine::Ref<engine::Transform> _player;
  /// The tank whose size scales the gauge.
  engine::Ref<PlayerHydrogen> _tank;
  engine::Ref<engine::GameObject> _trueShadow;
  engine::Ref<engine::Volume> _volume;
  engine::Ref<NumberText> _depthText;
  engine::Ref<engine::Text> _depthNameText;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::Image> _hydrogenSlider;
  engine::Ref<NumberText> _hydrogenText;

  /// Bound to the tank's change event.
  void SetHydrogenAmount(float amount);
  void SetTargetAsPlayer();
  void SetTargetAsCamera();
  /// The depth shown now.
  float ShownDepth() const;
  bool LowHydrogen() const { return _lowHydrogen; }

  /// The depth number's colour at depth `h` for rated depth `r`.
  static engine::Color DepthColor(float h, float r);
  /// The zone name's colour at depth `h`, game time `time`.
  static engine::Color DepthNameColor(float h, float r, float time);
  /// The vignette's intensity and colour.
  static float VignetteIntensity(float h, float r, bool lowHydrogen, float time);
  static engine::Color VignetteColor(float h, float r, bool lowHydrogen);

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  float MaxAmount() const;
  /// Writes the zone name of the shown band in the current language.
  void ShowDepthName();

  engine::Ref<engine::Transform> _target;
  engine::Vignette* _vignette = nullptr;
  float _prevAmount = 0.0f;
  bool _lowHydrogen = false;
  /// The band the zone name was written for; unset until the first step.
  std::optional<bool> _shownCritical;
  engine::Subscription _languageChange;
};

}  // namespace game
