/*
 * Animates the player's look from three inputs: joystick moves mirror the model, state changes
 * switch the hands' rig and the harpoon, and Update moves hands and flippers each frame. Start
 * must record the rest positions first, since Update places the limbs relative to them. Missing
 * scene references are skipped one by one, so a partly set up model still animates.
 */
#include "dive/PlayerViewer.h"

#include "dive/PlayerWaterInteractions.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace game {

namespace {

// Squared speed above which the player counts as swimming.
constexpr float kSwimmingSqrSpeed = 0.5f;
// The hands' bob while working on something: amplitude (units) and rate (radians per second).
constexpr float kHandBob = 0.6f;
constexpr float kHandBobRate = 2.0f;

}  // namespace

void PlayerViewer::Start() {
  // Offsets are added to these stored positions, not to the current ones, so the swing cannot
  // build up into a drift.
  if (_leftLegTarget) _leftTargetStartPosition = _leftLegTarget->localPosition();
  if (_rightLegTarget) _rightTargetStartPosition = _rightLegTarget->localPosition();
  if (_right) _rightHandDefault = _right->localPosition();
  if (_left) _leftHandDefault = _left->localPosition();
  if (_handsRig) _handsRig->SetWeight(0.0f);
  ShowHarpoon(false);
  // Breathing: two seconds of bubbles, five of holding the breath, for the whole dive.
  engine::Ref<engine::ParticleSystem> bubbles = _bubbles;
  _bubbleSequence = engine::Tweens::NewSequence();
  // The callbacks hold their own copy of the reference and test it on every loop.
  _bubbleSequence.AppendCallback([bubbles] {
    if (bubbles) bubbles->Play();
  });
  _bubbleSequence.AppendInterval(2.0f);
  _bubbleSequence.AppendCallback([bubbles] {
    if (bubbles) bubbles->Stop();
  });
  _bubbleSequence.AppendInterval(5.0f);
  _bubbleSequence.SetLoops(-1).SetLink(*this);
}

void PlayerViewer::OnDestroy() { _bubbleSequence.Kill(); }

void PlayerViewer::ShowHarpoon(bool shown) {
  if (_harpoon) _harpoon->SetActive(shown);
}

void PlayerViewer::SetIsRendering(bool value) {
  if (_meshRenderer) _meshRenderer->SetActive(value);
}

void PlayerViewer::OnJoysticMove(engine::Vector2 move) {
  if (!_graphicsParrent) return;
  const engine::Vector3 scale = _graphicsParrent->localScale();
  // Taking the absolute value first makes repeated calls harmless: an x scale of -1.5 becomes 1.5
  // for a move to the right and stays -1.5 for one to the left. A zero x faces left.
  _graphicsParrent->SetLocalScale({move.x > 0.0f ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z});
}

void PlayerViewer::OnStateChange(PlayerMovement::State state) {
  const bool aiming = state == PlayerMovement::State::Aiming;
  if (_handsRig) _handsRig->SetWeight(aiming ? 1.0f : 0.0f);
  ShowHarpoon(aiming);
}

void PlayerViewer::OnStateChange(SpearState state) {
  _handlingFish = state == SpearState::Stuck;
  // The states not handled here leave the rig and harpoon as they are, so what Fired raised can
  // stay up until the spear is home.
  if (state == SpearState::Idle) {
    if (_handsRig) _handsRig->SetWeight(0.0f);
    ShowHarpoon(false);
  } else if (state == SpearState::Fired) {
    if (_handsRig) _handsRig->SetWeight(1.0f);
    ShowHarpoon(true);
  }
}

float PlayerViewer::FlipperRate() const {
  // Handling a fish takes precedence over the body's speed.
  if (_handlingFish) return _catchingAmplitude;
  const float sqrSpeed = _movement ? _movement->Velocity() : 0.0f;
  return sqrSpeed > kSwimmingSqrSpeed ? _swimmingAmplitude : _amplitude;
}

void PlayerViewer::Update() {
  const bool holding = _waterInteractions && _waterInteractions->Waiting();
  // The two rigs are complementary: one has full weight exactly when the other has none.
  if (_doingSomethingRig) _doingSomethingRig->SetWeight(holding ? 1.0f : 0.0f);
  if (_knifeRig) _knifeRig->SetWeight(holding ? 0.0f : 1.0f);
  if (holding) {
    const float t = engine::Time::time();
    // Sine here and cosine for the left hand keep the hands a quarter cycle apart, each moving up
    // to 0.6 units from its rest position.
    if (_right) _right->SetLocalPosition(_rightHandDefault + engine::Vector3{0.0f, kHandBob * std::sin(kHandBobRate * t), 0.0f});
    if (_left) _left->SetLocalPosition(_leftHandDefault + engine::Vector3{0.0f, kHandBob * std::cos(kHandBobRate * t), 0.0f});
  }
  // The phase is accumulated instead of multiplying the clock by the rate, so a change of rate
  // alters the kicking speed without making the legs jump.
  _flippersTime += FlipperRate() * engine::Time::deltaTime();
  if (_rightLegTarget)
    _rightLegTarget->SetLocalPosition(_rightTargetStartPosition + _movementMultiplier * std::sin(_flippersTime));
  // Half a cycle of offset makes the legs kick in opposite directions.
  if (_leftLegTarget)
    _leftLegTarget->SetLocalPosition(_leftTargetStartPosition +
                                     _movementMultiplier * std::sin(_flippersTime + engine::Mathf::PI));
}

}  // namespace game
