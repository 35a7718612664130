/*
 * Fish register through static calls into the one manager, which keeps weak entries and switches
 * their objects on and off around the main camera. Registration hands the player back to the fish
 * and announces it to listeners, while a repeating coroutine does the culling.
 */
#include "dive/AliveFishManager.h"

#include "dive/FishPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kCullPeriod = 0.25f;
AliveFishManager* gInstance = nullptr;

}  // namespace

AliveFishManager* AliveFishManager::Instance() { return gInstance; }

void AliveFishManager::Awake() { gInstance = this; }

void AliveFishManager::OnDestroy() {
  // Leaves the pointer alone when another manager has registered itself since.
  if (gInstance == this) gInstance = nullptr;
}

void AliveFishManager::OnEnable() { StartCoroutine(CullLoop()); }

PlayerPresenter* AliveFishManager::AddFish(FishPresenter& fish) {
  // Before the manager's Awake a fish is neither listed nor announced, so it would never be
  // culled.
  if (!gInstance) return nullptr;
  gInstance->_fish.emplace_back(&fish);
  OnFishAdded.Invoke(fish);
  return gInstance->_player.Get();
}

void AliveFishManager::RemoveFish(FishPresenter& fish) {
  if (!gInstance) return;
  // Also sweeps out entries whose fish is already destroyed.
  std::erase_if(gInstance->_fish, [&](const engine::Ref<FishPresenter>& f) { return !f || f.Get() == &fish; });
}

void AliveFishManager::Cull() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 c = camera->transform().position();
  for (const engine::Ref<FishPresenter>& fish : _fish) {
    if (!fish) continue;
    const engine::Vector3 p = fish->transform().position();
    // With the camera at x 10 and a half-width of 30, a fish at x 39 is active and one at exactly
    // 40 is not.
    const bool inside = p.x > c.x - _size.x && p.x < c.x + _size.x && p.y > c.y - _size.y && p.y < c.y + _size.y;
    if (fish->gameObject().activeSelf() != inside) fish->gameObject().SetActive(inside);
  }
}

engine::Routine AliveFishManager::CullLoop() {
  while (true) {
    co_await engine::WaitForSeconds(kCullPeriod);
    Cull();
  }
}

}  // namespace game
