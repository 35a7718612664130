#include "engine/core/Runtime.h"

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

Runtime* gCurrent = nullptr;
std::uint64_t gGenerations = 0;

// A destroy pass whose OnDestroy keeps creating objects that must die too gives up
// on callbacks after this many rounds rather than loop for ever.
constexpr int kMaxDestroyPasses = 16;

// What the engine modules declared, by slot; filled at static initialisation.
using SystemTable = void (*[static_cast<int>(EngineSystem::Count)])();
SystemTable& DeclaredSystems() {
  static SystemTable systems{};
  return systems;
}

// Calls `visit` on `object` and its descendants, parents first. The children are
// listed up front so a callback that re-parents cannot derail the walk.
template <class F>
void ForEachInTree(GameObject& object, F&& visit) {
  visit(object);
  std::vector<GameObject*> children;
  children.reserve(object.children().size());
  for (const auto& child : object.children()) children.push_back(child.get());
  for (GameObject* child : children)
    if (child->parent() == &object) ForEachInTree(*child, visit);
}

}  // namespace

/// The behaviours that are enabled and active, in the order they became so. Removal
/// during a walk leaves a hole that is closed once no walk is running. Walks skip
/// behaviours of objects already destroyed this frame.
class Runtime::BehaviourList {
 public:
  void Add(Behaviour& b) {
    b._slot = static_cast<std::int32_t>(_items.size());
    _items.push_back({&b, b._frameCallbacks});
  }
  void Remove(Behaviour& b) {
    if (b._slot < 0) return;
    _items[static_cast<std::size_t>(b._slot)] = {};
    b._slot = -1;
    ++_holes;
    Compact();
  }
  /// Calls `call` on the behaviours that define `callback`, reading no other (the
  /// bits live in the list, so skipping one costs no visit to it).
  template <class F>
  void ForEach(Behaviour::FrameCallback callback, F&& call) {
    ++_walking;
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Entry entry = _items[i];
      if ((entry.callbacks & callback) == 0) continue;
      if (entry.behaviour->_started && Runtime::Runs(*entry.behaviour)) call(*entry.behaviour);
    }
    --_walking;
    Compact();
  }

 private:
  struct Entry {
    Behaviour* behaviour = nullptr;
    std::uint8_t callbacks = 0;  // a hole has none
  };
  void Compact() {
    if (_walking > 0 || _holes == 0) return;
    std::size_t out = 0;
    for (const Entry& entry : _items) {
      if (!entry.behaviour) continue;
      entry.behaviour->_slot = static_cast<std::int32_t>(out);
      _items[out++] = entry;
    }
    _items.resize(out);
    _holes = 0;
  }
  std::vector<Entry> _items;
  std::size_t _holes = 0;
  int _walking = 0;
};

// Includes components already marked dead: they still get their OnDisable/OnDestroy.
std::vector<Behaviour*> Runtime::BehavioursOf(const GameObject& object) {
  std::vector<Behaviour*> result;
  for (const auto& c : object._components)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) result.push_back(b);
  return result;
}

bool Runtime::Runs(const Behaviour& b) {
  return b._activeEnabled && b.IsAlive() && !b.gameObject()._destroyQueued;
}

Runtime::Runtime(RuntimeSettings settings)
    : _generation(++gGenerations),
      _running(std::make_unique<BehaviourList>()),
      _routines(std::make_unique<RoutineScheduler>()),
      _tasks(std::make_unique<TaskScheduler>()) {
  if (gCurrent) throw std::logic_error("only one Runtime may exist at a time");
  ProcessWide::ResetAll();
  gCurrent = this;
  Random::InitState(settings.seed);
  Time::SetFixedDeltaTime(settings.fixedDeltaTime);
  Time::SetMaximumDeltaTime(settings.maximumDeltaTime);
  _activeScenePtr = std::make_unique<Scene>(-1, "Untitled");
  _activeScene = _activeScenePtr.get();
  _keptAlive = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
}

Runtime::~Runtime() {
  // Objects go first, with their callbacks, while the schedulers still exist.
  DestroyScene(*_activeScene);
  DestroyScene(*_keptAlive);
  ProcessDestroys();
  _activeScenePtr.reset();
  _keptAlive.reset();
  _tasks.reset();
  _routines.reset();
  gCurrent = nullptr;
}

Runtime& Runtime::Current() {
  if (!gCurrent) throw std::logic_error("no engine Runtime exists");
  return *gCurrent;
}

bool Runtime::Exists() { return gCurrent != nullptr; }

std::vector<Scene*> Runtime::LoadedScenes() { return {_activeScene, _keptAlive.get()}; }

void Runtime::DeclareSystem(EngineSystem slot, void (*run)()) { DeclaredSystems()[static_cast<int>(slot)] = run; }

void Runtime::RunSystem(EngineSystem slot) {
  if (auto run = DeclaredSystems()[static_cast<int>(slot)]) run();
}

void Runtime::FlushNow() {
  if (_frameFlush) CallbackGuard::Run(nullptr, "The frame flush", _frameFlush);
}

void Runtime::Step(double realSeconds) {
  // 1. Time.
  Time::AdvanceFrame(realSeconds);

  // 2. Other threads' actions, then due real-time tasks.
  MainThreadDispatcher::Drain();
  _tasks->ResumeDue();

  // 3. Input for this frame, 4. routed to the UI.
  Input::BeginFrame();
  RunSystem(EngineSystem::UiPointers);

  // 5. Fixed steps.
  _accumulator += Time::deltaTime();
  const double fixed = Time::fixedDeltaTime();
  while (_accumulator + 1e-9 >= fixed) {
    _accumulator -= fixed;
    RunFixedStep();
  }

  // 6. Start, Update, routines, tweens, LateUpdate, late tweens.
  RunStarts();
  _running->ForEach(Behaviour::kUpdate, [](Behaviour& b) { CallbackGuard::Run(&b, "Update", [&] { b.Update(); }); });
  _routines->ResumeFrame();
  RunSystem(EngineSystem::Tweens);
  _running->ForEach(Behaviour::kLateUpdate, [](Behaviour& b) { CallbackGuard::Run(&b, "LateUpdate", [&] { b.LateUpdate(); }); });
  RunSystem(EngineSystem::LateTweens);

  // 7.-9. The frame flush, destroys, a scene load.
  EndOfFrame();
}

void Runtime::RunFixedStep() {
  Time::BeginFixedStep();
  RunStarts();
  _running->ForEach(Behaviour::kFixedUpdate, [](Behaviour& b) { CallbackGuard::Run(&b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
  _routines->ResumeFixed();
  RunSystem(EngineSystem::Physics);
  RunSystem(EngineSystem::FixedTweens);
  Time::EndFixedStep();
}

void Runtime::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Runtime::StepSeconds(double seconds, double dt) {
  const auto frames = static_cast<long long>(seconds / dt + 0.5);
  for (long long i = 0; i < frames; ++i) Step(dt);
}

void Runtime::RunStarts() {
  // Index loop: Start may enable further behaviours, which start in this same pass.
  for (std::size_t i = 0; i < _startQueue.size(); ++i) {
    Behaviour* b = _startQueue[i];
    b->_startQueued = false;
    if (b->_started || !Runs(*b)) continue;
    b->_started = true;
    CallbackGuard::Run(b, "Start", [b] { b->Start(); });
  }
  _startQueue.clear();
}

// ---- lifecycle ----

void Runtime::WakeBehaviour(Behaviour& b) {
  if (b._awoken || !b.IsAlive()) return;
  b._awoken = true;
  CallbackGuard::Run(&b, "Awake", [&] { b.Awake(); });
}

void Runtime::EnableBehaviour(Behaviour& b) {
  if (b._activeEnabled || !b._enabled || !b.IsAlive() || !b.gameObject().activeInHierarchy()) return;
  b._activeEnabled = true;
  _running->Add(b);
  if (!b._started && !b._startQueued) {
    b._startQueued = true;
    _startQueue.push_back(&b);
  }
  CallbackGuard::Run(&b, "OnEnable", [&] { b.OnEnable(); });
}

void Runtime::DisableBehaviour(Behaviour& b) {
  if (!b._activeEnabled) return;
  b._activeEnabled = false;
  _running->Remove(b);
  CallbackGuard::Run(&b, "OnDisable", [&] { b.OnDisable(); });
}

void Runtime::OnComponentAdded(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  if (Building()) {
    _builtBehaviours.push_back(b);
    return;
  }
  if (!b->gameObject().activeInHierarchy()) return;
  WakeBehaviour(*b);
  EnableBehaviour(*b);
}

void Runtime::EndBuild() {
  if (_buildDepth <= 0) throw std::logic_error("EndBuild without BeginBuild");
  if (--_buildDepth > 0) return;
  // Every behaviour built gets Awake and OnEnable, in the order they were added.
  std::vector<Behaviour*> built;
  built.swap(_builtBehaviours);
  std::vector<std::shared_ptr<detail::Lifeline>> lives;
  lives.reserve(built.size());
  for (Behaviour* b : built) lives.push_back(b->Lifeline());
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (!lives[i]->alive || !built[i]->gameObject().activeInHierarchy()) continue;
    WakeBehaviour(*built[i]);
    if (lives[i]->alive) EnableBehaviour(*built[i]);
  }
}

void Runtime::OnActiveChanged(GameObject& object) {
  const bool parentActive = !object._parent || object._parent->_activeInHierarchy;
  const bool nowActive = parentActive && object._activeSelf;
  if (nowActive == object._activeInHierarchy) return;
  if (nowActive)
    Activate(object);
  else
    Deactivate(object);
}

void Runtime::OnReparented(GameObject& object) {
  const bool parentDying = object._parent && object._parent->_destroyQueued;
  if (parentDying && !object._destroyQueued) {
    // Joins a dying subtree: no more per-frame callbacks; freed with the parent, callbacks and all.
    ForEachInTree(object, [&](GameObject& o) {
      o._destroyQueued = true;
      for (Behaviour* b : BehavioursOf(o)) _routines->StopAll(*b);
    });
  } else if (object._destroyQueued && !parentDying) {
    // What was under a destroyed object when Destroy was called dies at the end of the
    // frame wherever it has been moved since.
    _pendingDestroys.push_back({object.Lifeline(), &object, false});
  }
  OnActiveChanged(object);
}

void Runtime::Activate(GameObject& root) {
  ForEachInTree(root, [&](GameObject& o) {
    const bool parentActive = !o._parent || o._parent->_activeInHierarchy;
    o._activeInHierarchy = parentActive && o._activeSelf;
  });
  if (Building()) return;
  ForEachInTree(root, [&](GameObject& o) {
    if (!o._activeInHierarchy || !o.IsAlive()) return;
    for (Behaviour* b : BehavioursOf(o)) {
      WakeBehaviour(*b);
      if (o._activeInHierarchy) EnableBehaviour(*b);
    }
  });
}

void Runtime::Deactivate(GameObject& root) {
  std::vector<GameObject*> turnedOff;
  ForEachInTree(root, [&](GameObject& o) {
    if (o._activeInHierarchy) turnedOff.push_back(&o);
    o._activeInHierarchy = false;
  });
  for (GameObject* o : turnedOff) {
    for (Behaviour* b : BehavioursOf(*o)) {
      _routines->StopAll(*b);
      DisableBehaviour(*b);
    }
  }
}

void Runtime::OnEnabledChanged(Behaviour& b) {
  if (Building() || !b._awoken) return;
  if (b._enabled)
    EnableBehaviour(b);
  else
    DisableBehaviour(b);
}

// ---- destruction ----

void Runtime::QueueDestroy(GameObject& object, float delaySeconds) {
  if (!object.IsAlive()) return;
  if (delaySeconds > 0) {
    _delayedDestroys.push_back({object.Lifeline(), &object, false, Time::timeAsDouble() + delaySeconds});
    return;
  }
  const bool queued = object._destroyQueued;
  MarkDying(object);
  object._transform->NotifyHierarchyChanged();
  // An object that joined a dying parent goes with that parent.
  if (!queued) _pendingDestroys.push_back({object.Lifeline(), &object, false});
}

// Dead to Refs and to every per-frame callback from now on; the routines stop.
void Runtime::MarkDying(GameObject& root) {
  ForEachInTree(root, [&](GameObject& o) {
    o._destroyQueued = true;
    for (const auto& c : o._components) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) _routines->StopAll(*b);
      c->MarkDead();
    }
    o.MarkDead();
  });
}

void Runtime::QueueDestroy(Component& component, float delaySeconds) {
  if (!component.IsAlive()) return;
  if (dynamic_cast<Transform*>(&component)) throw std::logic_error("a Transform cannot be destroyed on its own");
  if (delaySeconds > 0) {
    _delayedDestroys.push_back({component.Lifeline(), &component, true, Time::timeAsDouble() + delaySeconds});
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(&component)) _routines->StopAll(*b);
  component.MarkDead();
  component.transform().NotifyHierarchyChanged();
  _pendingDestroys.push_back({component.Lifeline(), &component, true});
}

void Runtime::EndOfFrame() {
  FlushNow();
  const double now = Time::timeAsDouble();
  for (std::size_t i = 0; i < _delayedDestroys.size();) {
    DelayedDestroy d = _delayedDestroys[i];
    if (!d.life->alive) {
      _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (now + Time::kWaitTolerance >= d.dueTime) {
      _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
      if (d.isComponent)
        QueueDestroy(*static_cast<Component*>(d.object), 0);
      else
        QueueDestroy(*static_cast<GameObject*>(d.object), 0);
    } else {
      ++i;
    }
  }
  ProcessDestroys();
  if (_pendingScene >= 0) {
    const int index = std::exchange(_pendingScene, -1);
    LoadScene(index);
  }
}

void Runtime::ProcessDestroys() {
  // Index loop: OnDestroy may destroy more objects, handled in this same pass.
  for (std::size_t i = 0; i < _pendingDestroys.size(); ++i) {
    const PendingDestroy d = _pendingDestroys[i];
    if (d.life->freed) continue;
    if (d.isComponent)
      DestroyNow(*static_cast<Component*>(d.object));
    else
      DestroyNow(*static_cast<GameObject*>(d.object));
  }
  _pendingDestroys.clear();
  _routines->Sweep();
}

void Runtime::DestroyNow(Component& component) {
  GameObject& owner = component.gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    DisableBehaviour(*b);
    if (b->_awoken && !b->_destroyed) {
      b->_destroyed = true;
      CallbackGuard::Run(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    Forget(*b);
  }
  _routines->Sweep();
  auto& components = owner._components;
  auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != components.end()) components.erase(it);
}

// Takes a behaviour out of every list that points at it, without callbacks.
void Runtime::Forget(Behaviour& b) {
  _routines->StopAll(b);
  if (b._activeEnabled) {
    b._activeEnabled = false;
    _running->Remove(b);
  }
  if (b._startQueued) {
    std::erase(_startQueue, &b);
    b._startQueued = false;
  }
}

void Runtime::DestroyNow(GameObject& object) {
  const auto life = object.Lifeline();
  // OnDisable and OnDestroy may create objects under this one; they die with it,
  // callbacks included, so the tree is walked again until a round calls nobody.
  for (int pass = 0;; ++pass) {
    std::vector<GameObject*> tree;
    ForEachInTree(object, [&](GameObject& o) { tree.push_back(&o); });
    MarkDying(object);
    if (pass == kMaxDestroyPasses) {
      Log::Error("Destroying '{}': OnDestroy keeps creating objects under it; the rest are freed without callbacks",
                 object.name());
      for (GameObject* o : tree)
        for (Behaviour* b : BehavioursOf(*o)) Forget(*b);
      break;
    }
    bool called = false;
    for (GameObject* o : tree)
      for (Behaviour* b : BehavioursOf(*o)) {
        called = called || b->_activeEnabled;
        DisableBehaviour(*b);
      }
    for (GameObject* o : tree) {
      for (Behaviour* b : BehavioursOf(*o)) {
        if (b->_awoken && !b->_destroyed) {
          b->_destroyed = true;
          called = true;
          CallbackGuard::Run(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        Forget(*b);
      }
    }
    if (life->freed) return;
    if (!called) break;
  }
  _routines->Sweep();
  // Detach from the parent or the scene; the unique_ptr frees the whole subtree.
  std::unique_ptr<GameObject> owned;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) {
      owned = std::move(*it);
      list.erase(it);
    }
  };
  if (object._parent)
    take(object._parent->_children);
  else if (object._scene)
    take(object._scene->_roots);
}

// ---- scenes ----

void Runtime::DestroyScene(Scene& scene) {
  // An object created while the scene unloads (in an OnDestroy) is a root of the
  // scene being unloaded: it is destroyed with it, in the next round, callbacks and all.
  for (int pass = 0; !scene._roots.empty(); ++pass) {
    if (pass == kMaxDestroyPasses) {
      Log::Error("Unloading scene '{}': OnDestroy keeps creating objects; the rest are freed without callbacks",
                 scene.name());
      for (const auto& root : scene._roots)
        ForEachInTree(*root, [&](GameObject& o) {
          for (Behaviour* b : BehavioursOf(o)) Forget(*b);
        });
      scene._roots.clear();
      break;
    }
    std::vector<GameObject*> roots;
    for (const auto& root : scene._roots) roots.push_back(root.get());
    for (GameObject* root : roots) {
      if (root->_destroyQueued)
        _pendingDestroys.push_back({root->Lifeline(), root, false});  // freed once, whoever queued it first
      else
        QueueDestroy(*root, 0);
    }
    ProcessDestroys();
  }
}

void Runtime::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(_sceneRegistry.size()) || !_sceneRegistry[static_cast<std::size_t>(buildIndex)].builder)
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  DestroyScene(*_activeScene);
  // What the old scene's OnDestroy changed is stored before the new scene reads it.
  FlushNow();
  const SceneEntry& entry = _sceneRegistry[static_cast<std::size_t>(buildIndex)];
  _activeScenePtr = std::make_unique<Scene>(buildIndex, entry.name);
  _activeScene = _activeScenePtr.get();
  _activeSceneIndex = buildIndex;
  BeginBuild();
  std::optional<std::string> failure;
  try {
    entry.builder(*_activeScene);
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "an exception that is not a std::exception";
  }
  if (failure) {
    // Half a scene is no scene: what the builder made dies before any of it wakes.
    for (const auto& root : _activeScene->_roots) QueueDestroy(*root, 0);
    EndBuild();
    DestroyScene(*_activeScene);
    Log::Error("Scene {} {} could not be built: {}", buildIndex, entry.name, *failure);
    SceneManager::sceneLoadFailed.Invoke(*_activeScene, *failure);
    return;
  }
  EndBuild();
  SceneManager::sceneLoaded.Invoke(*_activeScene);
}

void Runtime::LoadSceneNow(int buildIndex) { LoadScene(buildIndex); }

}  // namespace engine
