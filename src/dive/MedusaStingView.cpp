/*
 * Animates one ring sprite in two phases that share _pulse: OnAttackStart loops a swell, and
 * OnAttack replaces it with a widening, fading flash that hides the ring at its end. Each phase
 * kills the running sequence first, because both drive the same ring. The swell loops without end,
 * so it needs that kill to stop.
 */
#include "dive/MedusaStingView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float kGatherSize = 1.6f;  // world units across the throbbing ring
constexpr float kThrob = 0.35f;      // seconds per swell
constexpr float kFlashTime = 0.45f;
const engine::Color kStingColor{1.0f, 0.45f, 0.85f, 0.9f};

}  // namespace

void MedusaStingView::Start() {
  if (_ring) _ring->gameObject().SetActive(false);
}

void MedusaStingView::OnAttackStart() {
  if (!_ring) return;
  _pulse.Kill();
  engine::Transform& ring = _ring->transform();
  _ring->size = {kGatherSize, kGatherSize};
  _ring->color = kStingColor;
  ring.SetLocalScale(engine::Vector3::one);
  _ring->gameObject().SetActive(true);
  _pulse = engine::Tweens::NewSequence();
  _pulse.Append(engine::Tweens::Scale(ring, 1.3f, kThrob).SetEase(engine::Ease::OutSine))
      .Append(engine::Tweens::Scale(ring, 1.0f, kThrob).SetEase(engine::Ease::InOutSine))
      .SetLoops(-1);
}

void MedusaStingView::OnAttack() {
  if (!_ring) return;
  _pulse.Kill();
  engine::Ref<engine::SpriteRenderer> ring = _ring;
  // The swell may be cut off at any scale up to 1.3; left there, a flash meant to end 12 units
  // wide would reach 15.6.
  ring->transform().SetLocalScale(engine::Vector3::one);
  ring->gameObject().SetActive(true);
  const float from = kGatherSize;
  // The sprite's size is a full width, so a radius of 6 gives 12.
  const float to = 2.0f * _radius;
  _pulse = engine::Tweens::NewSequence();
  _pulse.Append(engine::Tweens::Float(0.0f, 1.0f, kFlashTime, [ring, from, to](float t) {
          if (!ring) return;
          // From 1.6 to 12, t = 0.5 gives a size of 6.8 and half the starting alpha.
          const float size = from + (to - from) * t;
          ring->size = {size, size};
          ring->color = engine::Color{kStingColor.r, kStingColor.g, kStingColor.b, kStingColor.a * (1.0f - t)};
        }).SetEase(engine::Ease::OutCubic))
      .AppendCallback([ring] {
        if (ring) ring->gameObject().SetActive(false);
      });
}

}  // namespace game
