/*
 * Drives game objects through frames and compares the exact order of the lifecycle callbacks they
 * receive. Recorder components append to a list reached through a file-level pointer, which the
 * fixture aims at its own member for the length of one test. A test acts on objects, steps frames
 * and then takes the list, which also empties it, so each comparison of calls covers just those
 * made since the previous take. Further small behaviours act from inside callbacks, destroying an
 * object, adding a component or looking for a sibling, because timing within a frame is what
 * matters there.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/RuntimeFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// AddComponent builds a Recorder without arguments, so the component cannot be handed its list and
// finds it through this pointer. It is null except while a LifecycleTest fixture exists.
std::vector<std::string>* gCalls = nullptr;

// Records every lifecycle call as "<name>.<Callback>".
class Recorder : public engine::Behaviour {
 public:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* what) {
    // The fixture's own destructor clears the pointer before its members and its base class are
    // destroyed. A callback made during the base class's destruction therefore finds null and is
    // dropped instead of writing to a dead vector.
    if (gCalls) gCalls->push_back(name() + "." + what);
  }
};

class LifecycleTest : public test::RuntimeTest {
 protected:
  LifecycleTest() { gCalls = &calls; }
  ~LifecycleTest() override { gCalls = nullptr; }
  // Hands the list over and leaves an empty one behind. Some tests ignore the result and call this
  // just to drop the calls made during set-up.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first frame,
// so two frames give one Start and two Updates.
TEST_F(LifecycleTest, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  engine::CreateGameObject("a").AddComponent<Recorder>();
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable"}));
  StepFrames(2);
  EXPECT_EQ(TakeCalls(), (Calls{"a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
  auto& object = engine::CreateGameObject("a");
  // Must come before AddComponent: on an active object the Recorder would wake as soon as it was
  // added.
  object.SetActive(false);
  object.AddComponent<Recorder>();
  StepFrames(1);
  EXPECT_TRUE(TakeCalls().empty());
  object.SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable"}));
  // Turning the object off and on again repeats the enable pair but not Awake, which runs once per
  // component.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ActivatingAParentWakesChildrenParentFirst) {
  auto& parent = engine::CreateGameObject("p");
  parent.SetActive(false);
  auto& child = engine::CreateGameObject("c", &parent.transform());
  // The child's Recorder is added first on purpose. The expected list still has p before c, so
  // waking follows the hierarchy and not the order in which components were added.
  child.AddComponent<Recorder>();
  parent.AddComponent<Recorder>();
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  parent.SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(TakeCalls(), (Calls{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButNeitherEnablesNorUpdates) {
  auto& object = engine::CreateGameObject("a");
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>();
  // Disabled while the object is still inactive, so the activation below has Awake to run but no
  // OnEnable. Start is held back too, and comes in the first frame after the behaviour is enabled.
  recorder.SetEnabled(false);
  object.SetActive(true);
  StepFrames(1);
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake"}));
  recorder.SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(TakeCalls(), (Calls{"a.OnEnable", "a.Start", "a.Update"}));
  recorder.SetEnabled(false);
  StepFrames(1);
  EXPECT_EQ(TakeCalls(), (Calls{"a.OnDisable"}));
}

// Destroys another object from Update; that object is gone for Refs at once and
// freed at the end of the frame, after OnDisable and a single OnDestroy.
class Destroyer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> victim;
  // Starts as true so that the test fails if Update never reaches the two Destroy calls.
  bool victimAliveAfterDestroy = true;
  void Update() override {
    if (!victim) return;
    // The raw pointer is taken before the first Destroy because the Ref reads as empty right after
    // it. The pointer stays usable for the second call, since the object is freed only at the end
    // of the frame.
    engine::GameObject* target = victim.Get();
    engine::Destroy(*target);
    // A repeated request in the same frame must not bring a second OnDestroy.
    engine::Destroy(*target);
    victimAliveAfterDestroy = static_cast<bool>(victim);
  }
};

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredAndOnDestroyRunsOnce) {
  auto& victim = engine::CreateGameObject("v");
  victim.AddComponent<Recorder>();
  auto& child = engine::CreateGameObject("vc", &victim.transform());
  child.AddComponent<Recorder>();
  engine::Ref<engine::GameObject> childRef = child;
  auto& destroyer = engine::CreateGameObject("d").AddComponent<Destroyer>();
  destroyer.victim = victim;
  // Drops the Awake and OnEnable calls from set-up, so the list below starts with the frame
  // itself.
  TakeCalls();
  StepFrames(1);
  EXPECT_FALSE(destroyer.victimAliveAfterDestroy);
  EXPECT_FALSE(childRef);
  // Both objects still get their Update in this frame. Teardown then goes in two rounds, OnDisable
  // for parent and child first and OnDestroy for both after that.
  EXPECT_EQ(TakeCalls(), (Calls{"v.Start", "vc.Start", "v.Update", "vc.Update", "v.OnDisable", "vc.OnDisable",
                                "v.OnDestroy", "vc.OnDestroy"}));
  StepFrames(1);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(engine::FindObjectsOfType<Recorder>().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  auto& object = engine::CreateGameObject("a");
  engine::Ref<engine::GameObject> ref = object;
  engine::Destroy(object, 0.5f);
  // 0.4 s falls short of the 0.5 s delay, so the Ref still holds. The further 0.1 s reaches the
  // delay and empties it.
  StepSeconds(0.4, 0.1);
  EXPECT_TRUE(ref);
  StepSeconds(0.1, 0.1);
  EXPECT_FALSE(ref);
}

class Adder : public engine::Behaviour {
 public:
  void Update() override {
    // Without this guard every Update would add another Recorder.
    if (added) return;
    added = true;
    gameObject().AddComponent<Recorder>();
  }
  bool added = false;
};

// The Recorder wakes inside the Adder's Update, but its Start and first Update wait for the next
// frame even though the current one is still running.
TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  engine::CreateGameObject("a").AddComponent<Adder>();
  StepFrames(1);
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable"}));
  StepFrames(1);
  EXPECT_EQ(TakeCalls(), (Calls{"a.Start", "a.Update"}));
}

// Checks, from inside Awake, that the builder had already set every object up.
class SeesSibling : public engine::Behaviour {
 public:
  std::string _siblingName;
  bool siblingFound = false;
  void Awake() override {
    // Both halves must hold: a Recorder can be found, and the field was filled before Awake ran.
    siblingFound = engine::FindObjectOfType<Recorder>() != nullptr && !_siblingName.empty();
  }
};

TEST_F(LifecycleTest, SceneLoadWakesAfterBuildingAndKeepsDontDestroyOnLoadObjects) {
  engine::SceneManager::Register(0, "first", [](engine::Scene&) {
    auto& kept = engine::CreateGameObject("kept");
    kept.AddComponent<Recorder>();
    kept.DontDestroyOnLoad();
    engine::CreateGameObject("gone").AddComponent<Recorder>();
  });
  engine::SceneManager::Register(1, "second", [](engine::Scene&) {
    auto& watcher = engine::CreateGameObject("watcher").AddComponent<SeesSibling>();
    watcher._siblingName = "new";  // designer setting, set before Awake
    engine::CreateGameObject("new").AddComponent<Recorder>();
  });
  int loads = 0;
  auto sub = engine::SceneManager::sceneLoaded.Subscribe([&](engine::Scene&) { ++loads; });
  runtime().LoadSceneNow(0);
  EXPECT_EQ(TakeCalls(), (Calls{"kept.Awake", "kept.OnEnable", "gone.Awake", "gone.OnEnable"}));

  // This only asks for the load. The old scene still gets a full frame, and the switch happens at
  // its end.
  engine::SceneManager::LoadScene(1);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0) << "a load waits for the end of the frame";
  StepFrames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 1);
  EXPECT_EQ(loads, 2);
  // The old scene's Start and Update calls come first, then the teardown of gone, then the waking
  // of new. The kept object has neither OnDisable nor OnDestroy in the list, because it survives
  // the switch.
  EXPECT_EQ(TakeCalls(), (Calls{"kept.Start", "gone.Start", "kept.Update", "gone.Update", "gone.OnDisable",
                                "gone.OnDestroy", "new.Awake", "new.OnEnable"}));
  EXPECT_TRUE(engine::FindObjectOfType<SeesSibling>()->siblingFound);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(LifecycleTest, AThrowingSceneBuilderLeavesAnEmptySceneForTheFailureListener) {
  int flushes = 0;
  runtime().SetFrameFlush([&] { ++flushes; });
  engine::SceneManager::Register(0, "first", [](engine::Scene&) { engine::CreateGameObject("old").AddComponent<Recorder>(); });
  // No flush count can be -1, so the greater-than check below also fails if the builder never
  // runs.
  int flushesBeforeBuild = -1;
  engine::SceneManager::Register(1, "broken", [&](engine::Scene&) {
    flushesBeforeBuild = flushes;
    // This object exists when the builder throws, yet no call of it appears in the expected list:
    // it is dropped before it wakes.
    engine::CreateGameObject("half").AddComponent<Recorder>();
    throw std::runtime_error("no level data");
  });
  runtime().LoadSceneNow(0);
  // Uses up old's Start, so that the frame with the failing load shows only its Update.
  StepFrames(1);
  TakeCalls();
  int loads = 0;
  auto loaded = engine::SceneManager::sceneLoaded.Subscribe([&](engine::Scene&) { ++loads; });
  std::string problem;
  auto failed = engine::SceneManager::sceneLoadFailed.Subscribe([&](engine::Scene& scene, const std::string& what) {
    problem = std::to_string(scene.buildIndex()) + ": " + what;
    engine::CreateGameObject("error").AddComponent<Recorder>();
  });

  engine::SceneManager::LoadScene(1);
  // Read after the request and before the frame, so the flush that is counted has to happen inside
  // that frame and ahead of the builder.
  const int flushesBefore = flushes;
  EXPECT_NO_THROW(StepFrames(1));
  EXPECT_GT(flushesBeforeBuild, flushesBefore) << "the record is written before the new scene is built";
  EXPECT_EQ(TakeCalls(), (Calls{"old.Update", "old.OnDisable", "old.OnDestroy", "error.Awake", "error.OnEnable"}));
  EXPECT_EQ(problem, "1: no level data");
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(log().Contains("Scene 1 broken could not be built: no level data", engine::LogLevel::Error));
  // The failed scene still becomes the active one, and the listener's error object lives in it and
  // starts in the next frame.
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 1);

  StepFrames(1);
  EXPECT_EQ(TakeCalls(), (Calls{"error.Start", "error.Update"}));
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, PrefabInstanceWakesAfterItsFactoryRan) {
  engine::Prefab<SeesSibling> prefab([]() -> engine::GameObject& {
    auto& root = engine::CreateGameObject("item");
    // Set inside the factory, after AddComponent. Awake must wait for the factory to return, or it
    // would see neither this name nor the part created below.
    root.AddComponent<SeesSibling>()._siblingName = "x";
    engine::CreateGameObject("part", &root.transform()).AddComponent<Recorder>();
    return root;
  });
  auto& parent = engine::CreateGameObject("parent");
  // Moved off the origin to tell world from local placement: the instance must end at (1, 2, 0),
  // while a local reading would put it at (11, 2, 0).
  parent.transform().SetPosition({10, 0, 0});
  auto& instance = engine::Instantiate(prefab, engine::Vector3{1, 2, 0}, engine::Quaternion::identity, &parent.transform());
  EXPECT_TRUE(instance.siblingFound);
  EXPECT_EQ(instance.transform().parent(), &parent.transform());
  EXPECT_EQ(instance.transform().position(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(TakeCalls(), (Calls{"part.Awake", "part.OnEnable"}));
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
  engine::CreateGameObject("a").AddComponent<Recorder>();
  auto& hidden = engine::CreateGameObject("b");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>();
  // The Recorder on the inactive object is left out by default and counted when the argument is
  // true.
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace
