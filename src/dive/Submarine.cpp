/*
 * Runs one submarine's visible state and its recharge: the status light, the sign, the timer ring
 * and the arrival animation. An interaction makes it unusable at once and hands it to the
 * SubmarineManager, which later calls Reactivate to start the recharge coroutine. Within this
 * class that coroutine alone sets _interactable back to true, so a deactivated submarine stays
 * unusable until Reactivate is called. The unlocked state is not kept here but read from the
 * player record on each call.
 */
#include "dive/Submarine.h"

#include "dive/SubmarineManager.h"
#include "engine/async/Routine.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "record/PlayerData.h"
#include "ui/LabelLocalization.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

constexpr int kRingPoints = 40;
constexpr float kRingRadius = 0.45f;
constexpr float kRiseHeight = 3.0f;
constexpr float kArrivalSeconds = 3.0f;
const engine::Vector3 kRestTurn{0.0f, -45.0f, 0.0f};

}  // namespace

bool Submarine::Unlocked() const {
  const PlayerData* data = PlayerData::Loaded("Submarine");
  if (!data || !data->AvailableSubmarines) return false;
  const std::vector<std::int32_t>& ids = *data->AvailableSubmarines;
  return std::find(ids.begin(), ids.end(), _id) != ids.end();
}

void Submarine::Start() {
  if (_signGraphics) _signGraphics->SetActive(false);
}

void Submarine::ToggleGraphics(bool submarine) {
  if (_submarineGraphics) _submarineGraphics->SetActive(submarine);
  if (_signGraphics) _signGraphics->SetActive(!submarine);
}

void Submarine::Deactivate() {
  _interactable = false;
  if (_label) _label->SetActive(false);
}

void Submarine::Reactivate(float seconds) {
  // Stopping the previous wait first makes a second call restart the recharge; otherwise the older
  // coroutine would make the submarine usable too early.
  StopCoroutine(_recharge);
  _recharge = StartCoroutine(Recharge(seconds));
}

engine::Routine Submarine::Recharge(float seconds) {
  RenderLight(SubmarineLight::Off);
  engine::Transform* ring = _timerImage ? _timerImage->transform().parent() : nullptr;
  if (ring) ring->gameObject().SetActive(true);
  // Ends an earlier ring countdown, so that two tweens don't write the fill at once.
  // PlayAnimation's sequence has the same target.
  engine::Tweens::Kill(*this);
  engine::Ref<Submarine> self(this);
  engine::Tweens::Float(1.0f, 0.0f, seconds, [self](float fill) {
    if (self) self->SetTimerFill(fill);
  }).SetEase(engine::Ease::Linear).SetTarget(*this);
  Deactivate();
  co_await engine::WaitForSeconds(seconds);
  _interactable = true;
  if (_brokenEffects) _brokenEffects->Stop();
  // The record is read after the wait, so an unlock during the recharge already shows green.
  RenderLight(Unlocked() ? SubmarineLight::Green : SubmarineLight::Red);
  if (ring) ring->gameObject().SetActive(false);
  if (_label) _label->SetActive(true);
}

// The number of points follows the fill to keep their spacing about even: a fill of 0.5 gives
// ceil(20) + 1 = 21 points, or 20 segments over half a circle. The minimum of 2 keeps the divisor
// points - 1 above zero; at fill 0 both points lie at the top.
void Submarine::SetTimerFill(float fill) {
  _timerFill = fill;
  if (!_timerImage) return;
  // The ring runs down clockwise from the top.
  const int points = std::max(2, static_cast<int>(std::ceil(fill * kRingPoints)) + 1);
  std::vector<engine::Vector3> arc;
  for (int i = 0; i < points; ++i) {
    const float angle = engine::Mathf::PI * 0.5f - fill * 2.0f * engine::Mathf::PI * static_cast<float>(i) /
                                                       static_cast<float>(points - 1);
    arc.emplace_back(std::cos(angle) * kRingRadius, std::sin(angle) * kRingRadius, 0.0f);
  }
  _timerImage->SetPositions(arc);
}

void Submarine::RenderLight(SubmarineLight light) {
  if (_greenLight) _greenLight->SetActive(light == SubmarineLight::Green);
  if (_redLight) _redLight->SetActive(light == SubmarineLight::Red);
  if (_offLight) _offLight->SetActive(light == SubmarineLight::Off);
  if (_signText) _signText->SetText(LabelLocalization::Translate(light == SubmarineLight::Green ? "submarine_open" : "submarine_closed"));
}

void Submarine::PlayAnimation(std::function<void()> onFinish) {
  // Without a model there is nothing to move, so onFinish runs at once and neither event is
  // raised.
  if (!_submarineGraphics) {
    if (onFinish) onFinish();
    return;
  }
  engine::Transform& model = _submarineGraphics->transform();
  // The current local position is taken as the place to land, so the model has to be at rest when
  // this is called.
  const engine::Vector3 rest = model.localPosition();
  model.SetLocalPosition(rest + engine::Vector3{0.0f, kRiseHeight, 0.0f});
  model.SetLocalRotation(engine::Quaternion::identity);
  if (_label) _label->SetActive(false);
  engine::Ref<Submarine> self(this);
  engine::Tweens::NewSequence()
      .AppendCallback([self] {
        if (self) self->_onSailed.Invoke();
      })
      .Append(engine::Tweens::LocalMove(model, rest, kArrivalSeconds))
      .Join(engine::Tweens::LocalRotate(model, kRestTurn, kArrivalSeconds))
      .AppendCallback([self, onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
        if (self) self->_onDroppedPlayer.Invoke();
      })
      .SetTarget(*this);
}

void Submarine::Break() {
  if (_brokenEffects) _brokenEffects->Play();
}

void Submarine::InteractAction() {
  Deactivate();
  SubmarineManager::ActivateSubmarine(*this);
}

}  // namespace game
