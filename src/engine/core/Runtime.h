#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class RoutineScheduler;
class TaskScheduler;

/// Settings of a Runtime, fixed at its creation.
struct RuntimeSettings {
  std::uint64_t seed = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
};

/// Where an engine module's per-frame work runs within a frame.
enum class FramePhase {
  FixedStep,   ///< each fixed step, after FixedUpdate and fixed-step coroutine waits (physics)
  FixedLate,   ///< each fixed step, after FixedStep systems (fixed-update tweens)
  Update,      ///< after Update and the game-time coroutines (tweens)
  LateUpdate,  ///< after LateUpdate (late tweens, cameras)
  Render,      ///< after LateUpdate systems, when something draws
};

/// The engine: owns time, scenes, the running behaviours, the coroutine and task
/// schedulers and the deferred destroys, and runs one frame in a fixed order:
///  1. time; 2. main-thread queue and due tasks; 3. input; 4. fixed steps
///  (FixedUpdate, fixed waits, FixedStep systems); 5. Start, Update, coroutines,
///  Update systems, LateUpdate, LateUpdate systems; 6. Render systems; 7. deferred
///  destroys, then a pending scene load.
/// One Runtime is current at a time; creating one resets all process-wide state.
class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The live Runtime; throws std::logic_error when there is none.
  static Runtime& Current();
  static bool Exists();
  /// Increases with every Runtime created, so modules can tell a new one apart.
  std::uint64_t generation() const { return _generation; }

  /// Runs one frame that took `realSeconds` of real time.
  void Step(double realSeconds);
  /// Runs `frames` frames of `dt` seconds each.
  void StepFrames(int frames, double dt = 1.0 / 60.0);
  /// Runs frames of `dt` until `seconds` of real time have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);

  /// Loads scene `buildIndex` now (boot and tests): same as a deferred load at the end of a frame.
  void LoadSceneNow(int buildIndex);

  /// Adds an engine system run in `phase` every frame (or fixed step) while this Runtime lives.
  void AddSystem(FramePhase phase, std::function<void()> system);

  RoutineScheduler& Routines() { return *_routines; }
  TaskScheduler& Tasks() { return *_tasks; }

  // Used by GameObject, Behaviour and the prefab builder.
  bool Building() const { return _buildDepth > 0; }
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();
  void OnComponentAdded(Component& component);
  void OnActiveChanged(GameObject& object);
  void OnEnabledChanged(Behaviour& behaviour);
  void QueueDestroy(GameObject& object, float delaySeconds);
  void QueueDestroy(Component& component, float delaySeconds);
  Scene& ActiveScene() { return *_activeScene; }
  Scene& KeptAliveScene() { return *_keptAlive; }
  /// Every loaded scene: the active one, then the kept-alive one.
  std::vector<Scene*> LoadedScenes();

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::vector<SceneEntry>& SceneRegistry() { return _sceneRegistry; }
  void RequestSceneLoad(int buildIndex) { _pendingScene = buildIndex; }
  int ActiveSceneIndex() const { return _activeSceneIndex; }

 private:
  struct DelayedDestroy {
    std::shared_ptr<detail::Lifeline> life;
    Object* object;
    bool isComponent;
    double dueTime;
  };
  struct PendingDestroy {
    std::shared_ptr<detail::Lifeline> life;
    Object* object;
    bool isComponent;
  };

  static std::vector<Behaviour*> BehavioursOf(const GameObject& object);
  void RunFixedStep();
  void RunStarts();
  void RunSystems(FramePhase phase);
  void EndOfFrame();
  void ProcessDestroys();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void EnableBehaviour(Behaviour& behaviour);
  void DisableBehaviour(Behaviour& behaviour);
  void WakeBehaviour(Behaviour& behaviour);
  void LoadScene(int buildIndex);
  void DestroyScene(Scene& scene);

  std::uint64_t _generation;
  double _accumulator = 0;
  int _buildDepth = 0;
  std::vector<Behaviour*> _builtBehaviours;

  class BehaviourList;
  std::unique_ptr<BehaviourList> _running;
  std::vector<Behaviour*> _startQueue;

  std::unique_ptr<RoutineScheduler> _routines;
  std::unique_ptr<TaskScheduler> _tasks;
  std::vector<std::function<void()>> _systems[5];

  std::vector<PendingDestroy> _pendingDestroys;
  std::vector<DelayedDestroy> _delayedDestroys;

  std::vector<SceneEntry> _sceneRegistry;
  std::unique_ptr<Scene> _activeScenePtr;
  Scene* _activeScene = nullptr;
  std::unique_ptr<Scene> _keptAlive;
  int _activeSceneIndex = -1;
  int _pendingScene = -1;
};

}  // namespace engine
