/*
 * Shows a guest's visit through animator values, tweens and a line of text, each stage begun by a
 * call from outside. RotateToTable relies on the line SetUp stored to choose its facing, and the
 * Sitting flag it sets stays on until OnLeave clears it. Eating, the leave reaction and the
 * patience bar have a sequence each, so stopping one leaves the others running.
 */
#include "bar/CustomerAnimations.h"

#include "bar/BarCustomer.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "ui/LabelLocalization.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

// The names become part of the translation keys OnLeave builds, so changing one needs matching
// keys.
const char* ResultName(CustomerLeaveResult result) {
  switch (result) {
    case CustomerLeaveResult::Happy:
      return "happy";
    case CustomerLeaveResult::Sad:
      return "sad";
    case CustomerLeaveResult::None:
      break;
  }
  return "none";
}

}  // namespace

void CustomerAnimations::Awake() {
  if (_emoji) _emoji->gameObject().SetActive(false);
  if (_emojiText) _emojiText->gameObject().SetActive(false);
}

void CustomerAnimations::SetMovement(float value) {
  if (_animator) _animator->SetFloat(_animationName, value);
}

void CustomerAnimations::Turn(float degrees) {
  if (_graphics) _graphics->SetLocalEulerAngles({0.0f, degrees, 0.0f});
}

void CustomerAnimations::SetUp(BarInterractionPlaces::Line line) {
  _line = line;
  Turn(90.0f);
  SetMovement(5.0f);
  if (!_skins.empty()) {
    const auto chosen = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_skins.size())));
    for (std::size_t i = 0; i < _skins.size(); ++i) {
      // Switching the unchosen looks off as well clears one left on by an earlier call or by the
      // scene.
      if (_skins[i]) _skins[i]->SetActive(i == chosen);
    }
  }
  if (_rig) _rig->SetWeight(0.0f);
}

void CustomerAnimations::RotateToTable() {
  Turn(_line == BarInterractionPlaces::Line::Back ? 180.0f : 0.0f);
  SetMovement(0.0f);
  if (_animator) _animator->SetBool("Sitting", true);
}

void CustomerAnimations::StartEating() {
  if (_rig) _rig->SetWeight(1.0f);
  _eating.Kill();
  if (!_leftTarget || !_rightTarget || !_mouthTarget) return;
  engine::Transform& left = *_leftTarget;
  engine::Transform& right = *_rightTarget;
  const engine::Vector3 leftRest = left.localPosition();
  const engine::Vector3 rightRest = right.localPosition();
  // The mouth is taken in world space and the rests in the hands' local space, hence Move towards
  // the one and LocalMove towards the others.
  const engine::Vector3 mouth = _mouthTarget->position();
  const int bites = engine::Random::Range(4, 6);
  _eating = engine::Tweens::NewSequence();
  _eating.SetLink(gameObject());
  for (int i = 0; i < bites; ++i) {
    // One hand rises while the other returns, then they swap: 0.6 s a pass, so four passes make a
    // 2.4 s loop.
    _eating.Append(engine::Tweens::Move(right, mouth, 0.3f));
    _eating.Join(engine::Tweens::LocalMove(left, leftRest, 0.3f));
    _eating.Append(engine::Tweens::Move(left, mouth, 0.3f));
    _eating.Join(engine::Tweens::LocalMove(right, rightRest, 0.3f));
  }
  _eating.SetLoops(-1);
}

void CustomerAnimations::PlayIdle() {
  if (_rig) _rig->SetWeight(0.0f);
  _eating.Kill();
  // Opposite to the 90 degrees of SetUp and with the same movement value of 5, so the guest walks
  // out rather than standing idle.
  Turn(-90.0f);
  SetMovement(5.0f);
}

void CustomerAnimations::OnLeave() {
  // Cleared before the guard, so a guest without a face or text still gets up.
  if (_animator) _animator->SetBool("Sitting", false);
  if (!_customer || !_emoji || !_emojiText) return;
  const CustomerLeaveResult result = _customer->LeaveResult();
  engine::Transform& face = _emoji->transform();
  engine::Transform& line = _emojiText->transform();
  _emoji->gameObject().SetActive(true);
  _emojiText->gameObject().SetActive(true);
  face.SetLocalScale(engine::Vector3::zero);
  line.SetLocalScale(engine::Vector3::zero);
  _emoji->sprite = result == CustomerLeaveResult::Happy ? _happy : result == CustomerLeaveResult::Sad ? _sad : "";
  // Happy with a draw of 3 looks up customer_happy_reaction_3.
  _emojiText->SetText(LabelLocalization::Translate(
      fmt::format("customer_{}_reaction_{}", ResultName(result), engine::Random::Range(0, 5))));
  if (const auto& font = LabelLocalization::Font()) _emojiText->font = *font;
  _reaction.Kill();
  // Face and text grow from zero in turn, hold for 0.7 s and shrink in the same order, 1.9 s in
  // all.
  _reaction = engine::Tweens::NewSequence();
  _reaction.SetLink(gameObject());
  _reaction.Append(engine::Tweens::Scale(face, 1.0f, 0.3f));
  _reaction.Append(engine::Tweens::Scale(line, 1.0f, 0.3f));
  _reaction.AppendInterval(0.7f);
  _reaction.Append(engine::Tweens::Scale(face, 0.0f, 0.3f));
  _reaction.Append(engine::Tweens::Scale(line, 0.0f, 0.3f));
  engine::Ref<engine::SpriteRenderer> emoji = _emoji;
  _reaction.AppendCallback([emoji] {
    // The reference is tested because the face may be gone by the time the callback runs.
    if (emoji) emoji->gameObject().SetActive(false);
  });
}

void CustomerAnimations::StartLeaveSlider() {
  if (!_sliderImage || !_customer) return;
  engine::Transform& bar = *_sliderImage;
  bar.SetLocalScale({0.0f, 1.0f, 1.0f});
  const float leaveTime = _customer->LeaveTime();
  if (leaveTime == BarCustomer::kNoLimit) return;
  _slider.Kill();
  _slider = engine::Tweens::NewSequence();
  _slider.SetLink(gameObject());
  // A wait of 25 s leaves the bar empty for 15 s and fills it over the last 10; a wait of 6 s
  // starts filling at once and takes all 6.
  _slider.AppendInterval(std::max(leaveTime - 10.0f, 0.0f));
  _slider.Append(engine::Tweens::Scale(bar, engine::Vector3{1.0f, 1.0f, 1.0f}, std::min(leaveTime, 10.0f))
                     .SetEase(engine::Ease::Linear));
}

void CustomerAnimations::StopLeaveSlider() { _slider.Kill(); }

}  // namespace game
