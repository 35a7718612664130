/*
 * Start runs one coroutine that places the boat and the player at the spawn offset, waits out the
 * fade, then moves the player along the curve frame by frame. The static spawn point is read once
 * at the beginning, so changing it mid-scene does not move a dive under way. Listeners hear the
 * phases in a fixed order: animation started, camera anchor, cut scene started, null anchor, cut
 * scene ended.
 */
#include "ui/GameStartAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UITweens.h"

namespace game {

int GameStartAnimation::SpawnPoint = 0;

namespace {

const engine::ProcessWideReset gReset{[] { GameStartAnimation::SpawnPoint = 0; }};
constexpr int kSpawnPoints = 4;

}  // namespace

int GameStartAnimation::GetRandomSpawnPoint() { return engine::Random::Range(0, kSpawnPoints); }

// The four weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At 0 and 1 the
// curve meets _start and _end exactly.
engine::Vector3 GameStartAnimation::Bezier(float t) const {
  const float u = 1.0f - t;
  return _start * (u * u * u) + _p1 * (3.0f * u * u * t) + _p2 * (3.0f * u * t * t) + _end * (t * t * t);
}

float GameStartAnimation::SpawnOffset() const {
  if (_startingPoints.empty()) return 0.0f;
  if (SpawnPoint < 0 || SpawnPoint >= static_cast<int>(_startingPoints.size())) {
    engine::Log::Warning("spawn point {} out of range, diving at the first one", SpawnPoint);
    return _startingPoints.front();
  }
  return _startingPoints[static_cast<std::size_t>(SpawnPoint)];
}

void GameStartAnimation::Start() { StartCoroutine(Play()); }

engine::Routine GameStartAnimation::Play() {
  _playing = true;
  _onAnimationStarted.Invoke();
  // Kept for the whole routine, so the boat and every point of the dive shift by the same amount.
  const engine::Vector3 offset{SpawnOffset(), 0.0f, 0.0f};
  if (_boat) _boat->SetPosition(_boat->position() + offset);
  engine::GameObject& anchor = engine::CreateGameObject("CameraAnchor", &transform());
  anchor.transform().SetPosition(offset);
  _onCameraAnchor.Invoke(&anchor.transform());
  if (_fade) {
    _fade->gameObject().SetActive(true);
    _fade->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
  }
  if (_player) _player->SetPositionAndRotation(Bezier(0.0f) + offset, engine::Quaternion::Euler(_divedRotation));

  if (_fade) engine::UITweens::Fade(*_fade, 0.0f, _animationDelay);
  co_await engine::WaitForSeconds(_animationDelay);
  _onCutSceneStarted.Invoke();
  engine::Destroy(anchor);
  _onCameraAnchor.Invoke(nullptr);

  const engine::Quaternion dived = engine::Quaternion::Euler(_divedRotation);
  const engine::Quaternion upright = engine::Quaternion::Euler(_defaultRotation);
  for (float elapsed = 0.0f;;) {
    elapsed += engine::Time::deltaTime();
    // A dive time of zero or less goes straight to the end instead of dividing by zero. With 3
    // seconds, 1.5 elapsed gives x = 0.5.
    const float x = _animationTime > 0.0f ? engine::Mathf::Clamp01(elapsed / _animationTime) : 1.0f;
    const float s = _speed.Evaluate(x);
    // The position takes the curve value as it is, so a curve may overshoot the path's ends, while
    // the turn is held within 0..1.
    if (_player)
      _player->SetPositionAndRotation(Bezier(s) + offset,
                                      engine::Quaternion::Lerp(dived, upright, engine::Mathf::Clamp01(s)));
    // Tested after the player is placed, so the final pose is applied before the loop ends.
    if (x >= 1.0f) break;
    co_await engine::NextFrame();
  }
  if (_fade) _fade->gameObject().SetActive(false);
  _playing = false;
  _onCutSceneEnded.Invoke();
}

}  // namespace game
