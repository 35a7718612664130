#pragma once

#include "dive/AliveFishManager.h"
#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "dive/FishSounds.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "scenes/DiveFish.h"
#include "dive/DiveFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

/// A dive with a player, a main camera, the fish manager and hand-made fish entries.
class FishTest : public DiveTest {
 protected:
  void SetUp() override {
    engine::GameObject& cameraObject = engine::CreateGameObject("Main Camera");
    cameraObject.tag = engine::Camera::kMainCameraTag;
    cameraObject.transform().SetPosition({0.0f, 0.0f, -12.0f});
    camera = &cameraObject.AddComponent<engine::Camera>();
    MakePlayer({0.0f, 0.0f});
    engine::GameObject& managerObject = engine::CreateGameObject("AliveFishManager");
    managerObject.SetActive(false);
    manager = &managerObject.AddComponent<game::AliveFishManager>();
    manager->_player = presenter;
    managerObject.SetActive(true);
  }

  /// A new catalogue entry the test may shape before spawning.
  game::Fish& Entry(std::vector<std::string> parts = {"FishMovement", "FishHealth"}) {
    auto fish = std::make_unique<game::Fish>();
    fish->_id = static_cast<int>(_entries.size()) + 100;
    fish->_info._name = "Test fish";
    fish->_info._image = "fish_sardine";
    fish->_fishView._prefab = "fish_sardine";
    fish->_fishInfo._additionComponents = std::move(parts);
    _entries.push_back(std::move(fish));
    return *_entries.back();
  }

  game::FishPresenter& Spawn(const game::Fish& fish, engine::Vector2 at) {
    game::FishPresenter& spawned = game::SpawnFish(fish, at);
    StepFrames(1);  // Start: registered, model built
    return spawned;
  }

  /// The shared fish sounds, one clip per list named after what it is for.
  void AddFishSounds() {
    engine::GameObject& object = engine::CreateGameObject("FishSounds");
    fishSource = &object.AddComponent<engine::AudioSource>();
    auto& sounds = object.AddComponent<game::FishSounds>();
    sounds._source = fishSource;
    sounds._deathSounds = {engine::AudioClip("death", 1.0f)};
    sounds._knifeSounds = {engine::AudioClip("knife", 1.0f)};
    sounds._harpoonSounds = {engine::AudioClip("bounce", 1.0f)};
    sounds._butcheringSounds = {engine::AudioClip("butcher", 1.0f)};
  }

  /// The names of the fish sounds playing now.
  std::vector<std::string> FishSounding() const {
    std::vector<std::string> names;
    for (const engine::AudioVoice& voice : fishSource->voices()) names.push_back(voice.clip.name());
    return names;
  }

  engine::Camera* camera = nullptr;
  game::AliveFishManager* manager = nullptr;
  engine::AudioSource* fishSource = nullptr;

 private:
  std::vector<std::unique_ptr<game::Fish>> _entries;
};

}  // namespace test
