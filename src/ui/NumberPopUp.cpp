/*
 * Writes the amount to the label, then plays one tween sequence of about 1.7 seconds that ends by
 * destroying the object, so each pop-up object is good for one showing. A missing label does not
 * stop the animation or the clean-up.
 */
#include "ui/NumberPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/NumberText.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kRise = 0.1f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kShrinkSeconds = 1.0f;

}  // namespace

void NumberPopUp::StartAnimation(int amount) {
  if (_text) _text->UpdateNumber(amount);
  Play();
}

void NumberPopUp::StartAnimation(int amount, int neededAmount) {
  if (_text) _text->UpdateNumber(amount, neededAmount);
  Play();
}

void NumberPopUp::Awake() {
  if (!_text) _text = GetComponent<NumberText>();
}

void NumberPopUp::Play() {
  engine::Transform& self = transform();
  engine::Tweens::Kill(self);
  // The growth needs a start at zero; the rise joins it and both take 0.2 seconds.
  self.SetLocalScale(engine::Vector3::zero);
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::Scale(self, 1.0f, kGrowSeconds).SetEase(engine::Ease::InOutBack))
      .Join(engine::Tweens::MoveY(self, self.position().y + kRise, kGrowSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(engine::Tweens::Scale(self, 0.0f, kShrinkSeconds).SetEase(engine::Ease::OutCubic))
      .SetTarget(*this)
      .OnComplete([this] { engine::Destroy(gameObject()); });
}

}  // namespace game
