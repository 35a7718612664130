#include "engine/core/Runtime.h"

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Runtime* gCurrent = nullptr;
std::uint64_t gGenerations = 0;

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
/// during a walk leaves a hole that is closed once no walk is running.
class Runtime::BehaviourList {
 public:
  void Add(Behaviour& b) {
    b._slot = static_cast<std::int32_t>(_items.size());
    _items.push_back(&b);
  }
  void Remove(Behaviour& b) {
    if (b._slot < 0) return;
    _items[static_cast<std::size_t>(b._slot)] = nullptr;
    b._slot = -1;
    ++_holes;
    Compact();
  }
  template <class F>
  void ForEach(F&& call) {
    ++_walking;
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count; ++i) {
      Behaviour* b = _items[i];
      if (b && b->_started) call(*b);
    }
    --_walking;
    Compact();
  }

 private:
  void Compact() {
    if (_walking > 0 || _holes == 0) return;
    std::size_t out = 0;
    for (Behaviour* b : _items) {
      if (!b) continue;
      b->_slot = static_cast<std::int32_t>(out);
      _items[out++] = b;
    }
    _items.resize(out);
    _holes = 0;
  }
  std::vector<Behaviour*> _items;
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

void Runtime::AddSystem(FramePhase phase, std::function<void()> system) {
  _systems[static_cast<int>(phase)].push_back(std::move(system));
}

void Runtime::RunSystems(FramePhase phase) {
  auto& systems = _systems[static_cast<int>(phase)];
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i]();
}

void Runtime::Step(double realSeconds) {
  // 1. Time.
  Time::AdvanceFrame(realSeconds);

  // 2. Other threads' actions and due real-time tasks.
  MainThreadDispatcher::Drain();
  _tasks->ResumeDue();

  // 3. Input for this frame.
  Input::BeginFrame();

  // 4. Fixed steps.
  _accumulator += Time::deltaTime();
  const double fixed = Time::fixedDeltaTime();
  while (_accumulator + 1e-9 >= fixed) {
    _accumulator -= fixed;
    RunFixedStep();
  }

  // 5. Start, Update, coroutines, LateUpdate.
  RunStarts();
  _running->ForEach([](Behaviour& b) {
    if (b._activeEnabled) b.Update();
  });
  _routines->ResumeFrame();
  RunSystems(FramePhase::Update);
  _running->ForEach([](Behaviour& b) {
    if (b._activeEnabled) b.LateUpdate();
  });
  RunSystems(FramePhase::LateUpdate);

  // 6. Render.
  RunSystems(FramePhase::Render);

  // 7. End of frame.
  EndOfFrame();
}

void Runtime::RunFixedStep() {
  Time::BeginFixedStep();
  RunStarts();
  _running->ForEach([](Behaviour& b) {
    if (b._activeEnabled) b.FixedUpdate();
  });
  _routines->ResumeFixed();
  RunSystems(FramePhase::FixedStep);
  RunSystems(FramePhase::FixedLate);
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
    if (b->_started || !b->_activeEnabled || !b->IsAlive()) continue;
    b->_started = true;
    b->Start();
  }
  _startQueue.clear();
}

// ---- lifecycle ----

void Runtime::WakeBehaviour(Behaviour& b) {
  if (b._awoken || !b.IsAlive()) return;
  b._awoken = true;
  b.Awake();
}

void Runtime::EnableBehaviour(Behaviour& b) {
  if (b._activeEnabled || !b._enabled || !b.IsAlive() || !b.gameObject().activeInHierarchy()) return;
  b._activeEnabled = true;
  _running->Add(b);
  if (!b._started && !b._startQueued) {
    b._startQueued = true;
    _startQueue.push_back(&b);
  }
  b.OnEnable();
}

void Runtime::DisableBehaviour(Behaviour& b) {
  if (!b._activeEnabled) return;
  b._activeEnabled = false;
  _running->Remove(b);
  b.OnDisable();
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
  if (object._destroyQueued) return;
  ForEachInTree(object, [&](GameObject& o) {
    o._destroyQueued = true;
    for (const auto& c : o._components) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) _routines->StopAll(*b);
      c->MarkDead();
    }
    o.MarkDead();
  });
  _pendingDestroys.push_back({object.Lifeline(), &object, false});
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
  _pendingDestroys.push_back({component.Lifeline(), &component, true});
}

void Runtime::EndOfFrame() {
  const double now = Time::timeAsDouble();
  for (std::size_t i = 0; i < _delayedDestroys.size();) {
    DelayedDestroy d = _delayedDestroys[i];
    if (!d.life->alive) {
      _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (now + 1e-6 >= d.dueTime) {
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
      b->OnDestroy();
    }
    if (b->_startQueued) std::erase(_startQueue, b);
  }
  _routines->Sweep();
  auto& components = owner._components;
  auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != components.end()) components.erase(it);
}

void Runtime::DestroyNow(GameObject& object) {
  std::vector<GameObject*> tree;
  ForEachInTree(object, [&](GameObject& o) { tree.push_back(&o); });
  const auto life = object.Lifeline();
  for (GameObject* o : tree)
    for (Behaviour* b : BehavioursOf(*o)) DisableBehaviour(*b);
  for (GameObject* o : tree) {
    for (Behaviour* b : BehavioursOf(*o)) {
      if (b->_awoken && !b->_destroyed) {
        b->_destroyed = true;
        b->OnDestroy();
      }
      if (b->_startQueued) std::erase(_startQueue, b);
    }
  }
  if (life->freed) return;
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
  for (const auto& root : scene._roots) QueueDestroy(*root, 0);
  ProcessDestroys();
}

void Runtime::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(_sceneRegistry.size()) || !_sceneRegistry[static_cast<std::size_t>(buildIndex)].builder)
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  DestroyScene(*_activeScene);
  const SceneEntry& entry = _sceneRegistry[static_cast<std::size_t>(buildIndex)];
  _activeScenePtr = std::make_unique<Scene>(buildIndex, entry.name);
  _activeScene = _activeScenePtr.get();
  _activeSceneIndex = buildIndex;
  BeginBuild();
  try {
    entry.builder(*_activeScene);
  } catch (...) {
    EndBuild();
    throw;
  }
  EndBuild();
  SceneManager::sceneLoaded.Invoke(*_activeScene);
}

void Runtime::LoadSceneNow(int buildIndex) { LoadScene(buildIndex); }

}  // namespace engine
