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

/// The engine modules' per-frame work, each in its one declared place of the frame
/// (see Runtime::Step); the order never depends on which module was used first.
enum class EngineSystem {
  UiPointers,   ///< right after input: routes this frame's pointers to the UI
  Physics,      ///< each fixed step, after FixedUpdate and fixed waits: the step, then contacts
  FixedTweens,  ///< each fixed step, after physics
  Tweens,       ///< after Update and the game-time routines
  LateTweens,   ///< after LateUpdate
  Count,
};

/// The engine: owns time, scenes, the running behaviours, the coroutine and task
/// schedulers and the deferred destroys, and runs one frame in one declared order:
///  1. time; 2. main-thread queue, then due tasks; 3. input; 4. UI pointer routing;
///  5. fixed steps (Start, FixedUpdate, fixed waits, physics and contacts, fixed
///  tweens); 6. Start, Update, routines, tweens, LateUpdate, late tweens; 7. the
///  frame flush; 8. delayed and deferred destroys; 9. a pending scene load.
/// Every callback into game code is guarded (CallbackGuard): a throwing one is
/// logged and abandoned, and the frame goes on.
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

  /// Declares the function an engine module runs at `slot` of every frame (or fixed
  /// step), for every Runtime; modules declare at static initialisation, with
  /// `static const engine::EngineSystemDeclaration`.
  static void DeclareSystem(EngineSystem slot, void (*run)());

  /// Sets the one end-of-frame flush (the player record's write), run at the end of
  /// every frame before the deferred destroys, before a pending scene load builds the
  /// new scene, and by FlushNow. An empty function removes it.
  void SetFrameFlush(std::function<void()> flush) { _frameFlush = std::move(flush); }
  /// Runs the frame flush now (the app calls it when the game quits).
  void FlushNow();

  RoutineScheduler& Routines() { return *_routines; }
  TaskScheduler& Tasks() { return *_tasks; }

  // Used by GameObject, Behaviour and the prefab builder.
  bool Building() const { return _buildDepth > 0; }
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();
  void OnComponentAdded(Component& component);
  void OnActiveChanged(GameObject& object);
  /// After Transform::SetParent moved `object`: a subtree that joins a dying parent
  /// dies with it; one that leaves it still dies at the end of the frame.
  void OnReparented(GameObject& object);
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
  static bool Runs(const Behaviour& behaviour);
  void RunFixedStep();
  void RunStarts();
  static void RunSystem(EngineSystem slot);
  void EndOfFrame();
  void ProcessDestroys();
  void MarkDying(GameObject& root);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void Forget(Behaviour& behaviour);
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
  std::function<void()> _frameFlush;

  std::vector<PendingDestroy> _pendingDestroys;
  std::vector<DelayedDestroy> _delayedDestroys;

  std::vector<SceneEntry> _sceneRegistry;
  std::unique_ptr<Scene> _activeScenePtr;
  Scene* _activeScene = nullptr;
  std::unique_ptr<Scene> _keptAlive;
  int _activeSceneIndex = -1;
  int _pendingScene = -1;
};

/// Declares an engine module's system at static initialisation:
/// `const engine::EngineSystemDeclaration kDeclared{engine::EngineSystem::Tweens, &Run};`
struct EngineSystemDeclaration {
  EngineSystemDeclaration(EngineSystem slot, void (*run)()) { Runtime::DeclareSystem(slot, run); }
};

}  // namespace engine
