/*
 * Each physics step measures the target's depth, compares it with the rated depth and drives the
 * number, zone name, shadow and vignette from that pair. The colour and intensity rules are static
 * functions of depth, rating and time, so they hold no state. Oxygen comes in separately through
 * SetHydrogenAmount, which updates the gauge and alarm and leaves a low flag for the next step's
 * vignette. Awake has to run first, since it picks the vignette and the starting target.
 */
#include "dive/InfoPanelView.h"

#include "dive/DiveStats.h"
#include "dive/PlayerHydrogen.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/media/Camera.h"
#include "ui/LabelLocalization.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kLowShare = 0.1f;
constexpr float kYellowGreen = 0.92156863f;
constexpr float kYellowBlue = 0.015686275f;

// A colour between yellow (k = 0) and (1, c, c) (k = 1).
engine::Color Flash(float k, float c) {
  return {1.0f, kYellowGreen + k * (c - kYellowGreen), kYellowBlue + k * (c - kYellowBlue), 1.0f};
}

}  // namespace

void InfoPanelView::Awake() {
  if (_volume) _vignette = &_volume->vignette();
  SetTargetAsPlayer();
  engine::Ref<InfoPanelView> self = this;
  _languageChange = engine::Localization::OnLanguageChange.Bind(self, [self] {
    // Before the first step no band is known, so there is no name to translate again.
    if (self->_shownCritical) self->ShowDepthName();
  });
}

void InfoPanelView::OnDestroy() { _languageChange.Reset(); }

void InfoPanelView::ShowDepthName() {
  if (!_depthNameText || !_shownCritical) return;
  _depthNameText->SetText(LabelLocalization::Translate(*_shownCritical ? "critical_depth" : "normal_depth"));
  if (const auto& font = LabelLocalization::Font()) _depthNameText->font = *font;
}

void InfoPanelView::SetTargetAsPlayer() { _target = _player; }

void InfoPanelView::SetTargetAsCamera() {
  // Without a main camera the previous target stays, so the depth keeps being measured.
  if (engine::Camera* camera = engine::Camera::main()) _target = &camera->transform();
}

float InfoPanelView::MaxAmount() const { return _tank ? _tank->MaxAmount() : TankCapacity(); }

float InfoPanelView::ShownDepth() const {
  // The distance counts in both directions: with the surface at 8, a target at y -12 reads 20.
  // Without a target the depth is 0.
  return _target ? std::abs(_surfaceLevel - _target->position().y) : 0.0f;
}

void InfoPanelView::SetHydrogenAmount(float amount) {
  const float m = MaxAmount();
  if (_hydrogenSlider) _hydrogenSlider->SetFillAmount(m > 0.0f ? amount / m : 0.0f);
  if (_hydrogenText) _hydrogenText->UpdateNumber(static_cast<int>(amount));
  const float t = kLowShare * m;
  if (_audioSource) {
    // The alarm starts on the downward crossing, not on each low reading, so further drops do not
    // restart the clip. With a maximum of 100 the threshold is 10, and going from 12 to 9 starts
    // it.
    if (amount < t && _prevAmount > t) {
      _audioSource->loop = true;
      _audioSource->Play();
    }
    // Ending the loop instead of stopping the source lets the current pass of the clip play out.
    if (amount > t && _prevAmount < t) _audioSource->loop = false;
    if (amount <= 0.0f) _audioSource->loop = false;
  }
  _prevAmount = amount;
  _lowHydrogen = amount < t;
}

engine::Color InfoPanelView::DepthColor(float h, float r) {
  const float e = h - 0.7f * r;
  if (e < 0.0f) return engine::Color::white;
  // For a rating of 100 the number is white below 70, yellow at 70, halfway to red at 85 and pure
  // red from 100 on. A rating of 0 would divide by zero, so it stays yellow.
  const float n = r == 0.0f ? 0.0f : engine::Mathf::Clamp01(e / (0.3f * r));
  return {1.0f, kYellowGreen * (1.0f - n), kYellowBlue * (1.0f - n), 1.0f};
}

engine::Color InfoPanelView::DepthNameColor(float h, float r, float time) {
  if (h < r) return engine::Color::white;
  if (h < r + 2.0f) return engine::Color::red;
  // The sine runs two cycles a second: its positive half swings from yellow to red and back, its
  // negative half from yellow to white. The first 2 units past the rating are steady red instead.
  const float s = std::sin(4.0f * engine::Mathf::PI * time);
  return Flash(std::min(std::abs(s), 1.0f), s > 0.0f ? 0.0f : 1.0f);
}

float InfoPanelView::VignetteIntensity(float h, float r, bool lowHydrogen, float time) {
  const float o = h - r;
  float base = 0.5f;
  if (!lowHydrogen) {
    // Past the rating by 1 the base is 0.25, from 2 to 4 it holds 0.5, and it then climbs to 0.9
    // at 15. Both pieces give 0.5 at 4, so there is no jump.
    base = o < 4.0f ? std::min(std::abs(o) * 0.5f, 1.0f) * 0.5f
                    : 0.5f + 0.4f * engine::Mathf::Clamp01((std::abs(o) - 4.0f) / 11.0f);
  }
  if (h >= r || lowHydrogen) return base + 0.03f * std::sin(3.0f * engine::Mathf::PI * time);
  return 0.0f;
}

engine::Color InfoPanelView::VignetteColor(float h, float r, bool lowHydrogen) {
  if (lowHydrogen && h < r) return {1.0f, 0.0f, 0.0f, 1.0f};
  if (lowHydrogen) {
    // When oxygen is low beyond the rating, the red darkens with the excess: 0.65 at 1 unit over,
    // 0.3 from 2 units on.
    const float k = std::min(0.7f * std::min(std::abs(h - r) * 0.5f, 1.0f), 1.0f);
    return {1.0f - k, 0.0f, 0.0f, 1.0f};
  }
  return {0.0f, 0.0f, 0.0f, 1.0f};
}

void InfoPanelView::FixedUpdate() {
  const float h = ShownDepth();
  const float r = RatedDepth();
  const float time = engine::Time::time();
  if (_depthText) _depthText->UpdateNumber(h);
  if (_vignette) {
    _vignette->SetIntensity(VignetteIntensity(h, r, _lowHydrogen, time));
    _vignette->color = VignetteColor(h, r, _lowHydrogen);
  }
  if (_depthText) _depthText->SetColor(DepthColor(h, r));
  if (_depthNameText) {
    // The name is written only when the band or the language changes.
    if (_shownCritical != (h >= r)) {
      // An unset band differs from both values, so the first step writes the name too. The band
      // must be stored before ShowDepthName, which reads it.
      _shownCritical = h >= r;
      ShowDepthName();
    }
    _depthNameText->SetColor(DepthNameColor(h, r, time));
  }
  if (_trueShadow) _trueShadow->SetActive(h >= r);
}

}  // namespace game
