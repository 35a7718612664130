/*
 * Ties each scene index to the function that builds the scene, and attaches two listeners that
 * last as long as the scene manager's events: one logs each load, the other turns a failed load
 * into the error screen.
 */
#include "scenes/SceneRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenes/BarScene.h"
#include "scenes/BoatScene.h"
#include "scenes/DiveScene.h"
#include "scenes/LoadingScene.h"
#include "shell/BootErrorScreen.h"
#include "shell/SceneIndexConsts.h"

namespace game {

void SceneRegistry::Register(GameSetup& setup) {
  // The builders run long after this call returns, so they capture a pointer to the setup and not
  // the local parameter.
  GameSetup* shared = &setup;
  engine::SceneManager::Register(SceneIndexConsts::LOADING, "Loading",
                                 [shared](engine::Scene&) { BuildLoadingScene(*shared); });
  engine::SceneManager::Register(SceneIndexConsts::BOAT, "Boat", [shared](engine::Scene&) { BuildBoatScene(*shared); });
  engine::SceneManager::Register(SceneIndexConsts::DIVE, "Dive", [shared](engine::Scene&) { BuildDiveScene(*shared); });
  engine::SceneManager::Register(SceneIndexConsts::SUSHI, "Bar", [shared](engine::Scene&) { BuildBarScene(*shared); });
  // Release gives up the subscription's ownership. Without it the temporary would end with this
  // statement and take the listener with it.
  engine::SceneManager::sceneLoaded
      .Subscribe([](engine::Scene& scene) { engine::Log::Info("scene loaded: {} {}", scene.buildIndex(), scene.name()); })
      .Release();
  // The record was written before the build began, so the player can quit without loss.
  engine::SceneManager::sceneLoadFailed
      .Subscribe([](engine::Scene&, const std::string& problem) { BootErrorScreen::Show(problem, "scene_error_title"); })
      .Release();
}

}  // namespace game
