/*
 * Pins down which callbacks an object still gets once Destroy was called on it or its parent,
 * depending on where in the frame that happens. Fish append their callbacks to the shared gCalls,
 * and the tests compare the whole ordered list, so an extra, missing or reordered call fails. Take
 * empties that list between setup and the part under test. Destroy makes the subtree dead at once,
 * while OnDisable and OnDestroy follow at the end of the frame.
 */
#include "engine/async/Routine.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
Calls gCalls;

// Records its callbacks as "<object>.<Callback>" and keeps a routine that records
// every frame it is resumed.
class Fish : public engine::Behaviour {
 public:
  std::function<void(Fish&)> onUpdate;
  bool swims = false;

  void Awake() override { Record("Awake"); }
  void OnEnable() override {
    Record("OnEnable");
    // swims is read here, so it must be set before the object is first enabled.
    if (swims) StartCoroutine(Swim());
  }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override {
    Record("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* what) { gCalls.push_back(name() + "." + what); }
  engine::Routine Swim() {
    for (;;) {
      // Waits before recording, so starting the routine adds no line by itself.
      co_await engine::NextFrame();
      Record("swims");
    }
  }
};

class DestroyInFrameTest : public test::SceneFixture {
 protected:
  static constexpr double kFrame = 0.02;  // one fixed step per frame
  DestroyInFrameTest() { gCalls.clear(); }
  void Frames(int count) { StepFrames(count, kFrame); }
  // Hands over the calls so far and leaves the list empty, so the next comparison covers just what
  // follows.
  static Calls Take() { return std::exchange(gCalls, {}); }
  static Fish& MakeFish(const std::string& name, engine::Transform* parent = nullptr, bool swims = false) {
    engine::GameObject& object = engine::CreateGameObject(name, parent);
    // Keeps Awake and OnEnable from running until swims is set.
    object.SetActive(false);
    Fish& fish = object.AddComponent<Fish>();
    fish.swims = swims;
    object.SetActive(true);
    return fish;
  }
};

TEST_F(DestroyInFrameTest, AnObjectDestroyedEarlierInTheFrameGetsNoFurtherCallbacksButStillItsLastOnes) {
  // The harpoon kills the fish in its Update; the fish (and its fin) come later in the
  // same frame and would reach the harpoon's target through a Ref that is dead now.
  Fish& harpoon = MakeFish("harpoon");
  Fish& fish = MakeFish("fish");
  MakeFish("fin", &fish.transform());
  engine::Ref<Fish> target = fish;
  fish.onUpdate = [target](Fish&) { target->name(); };
  Frames(1);
  // Drops Awake, OnEnable, Start and the first frame's calls.
  Take();
  harpoon.onUpdate = [target](Fish&) {
    if (target) engine::Destroy(target->gameObject());
  };

  Frames(1);
  // Fixed steps come before updates, so the fish and the fin still have their FixedUpdate; after
  // the kill they get neither Update nor LateUpdate.
  EXPECT_EQ(Take(), (Calls{"harpoon.FixedUpdate", "fish.FixedUpdate", "fin.FixedUpdate", "harpoon.Update",
                           "harpoon.LateUpdate", "fish.OnDisable", "fin.OnDisable", "fish.OnDestroy",
                           "fin.OnDestroy"}));
  EXPECT_FALSE(Logged("failed"));
}

TEST_F(DestroyInFrameTest, DestroyedInAFixedStepItMissesTheFixedStepsAndUpdatesAfter) {
  Fish& fish = MakeFish("fish");
  Frames(1);
  Take();
  struct Killer : engine::Behaviour {
    engine::Ref<Fish> fish;
    void FixedUpdate() override {
      if (fish) engine::Destroy(fish->gameObject());
    }
  };
  engine::CreateGameObject("killer").AddComponent<Killer>().fish = fish;
  StepFrames(1, 2 * kFrame);  // two fixed steps in one frame
  // The fish was made first, so it runs in the first step before the killer destroys it; the
  // second step and Update pass it by.
  EXPECT_EQ(Take(), (Calls{"fish.FixedUpdate", "fish.OnDisable", "fish.OnDestroy"}));
}

TEST_F(DestroyInFrameTest, AnObjectCreatedUnderADyingParentDiesWithItCallbacksAndRoutinesIncluded) {
  Fish& school = MakeFish("school");
  Frames(1);
  engine::Destroy(school.gameObject());
  // Made after the parent was destroyed, yet it must share the parent's end.
  Fish& late = MakeFish("late", &school.transform(), true);
  engine::Prefab<Fish> prefab([]() -> engine::GameObject& {
    engine::GameObject& object = engine::CreateGameObject("spawned");
    object.AddComponent<Fish>().swims = true;
    return object;
  });
  Fish& spawned = engine::Instantiate(prefab, &school.transform());
  engine::Ref<Fish> lateRef = late, spawnedRef = spawned;
  Take();

  Frames(3);  // the routines would run on freed objects from the second frame on
  // No Start or frame callback for any of the three: the whole tree is disabled first, then
  // destroyed, the parent before its children.
  EXPECT_EQ(Take(), (Calls{"school.OnDisable", "late.OnDisable", "spawned.OnDisable", "school.OnDestroy",
                           "late.OnDestroy", "spawned.OnDestroy"}));
  EXPECT_FALSE(lateRef);
  EXPECT_FALSE(spawnedRef);
  EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
}

TEST_F(DestroyInFrameTest, AnObjectCreatedInItsParentsOnDestroyIsDestroyedToo) {
  struct Spawner : engine::Behaviour {
    void OnDestroy() override { MakeFish("egg", &transform(), true); }
  };
  engine::GameObject& nest = engine::CreateGameObject("nest");
  nest.AddComponent<Spawner>();
  engine::Destroy(nest);
  Frames(3);
  // The egg wakes at once inside its parent's OnDestroy and is torn down before it could get Start
  // or an update.
  EXPECT_EQ(Take(), (Calls{"egg.Awake", "egg.OnEnable", "egg.OnDisable", "egg.OnDestroy"}));
  EXPECT_TRUE(engine::FindObjectsOfType<Fish>(true).empty());
}

TEST_F(DestroyInFrameTest, AChildMovedOutOfADestroyedParentStillDiesAtTheEndOfTheFrame) {
  Fish& boat = MakeFish("boat");
  Fish& diver = MakeFish("diver", &boat.transform());
  Frames(1);
  Take();
  engine::Destroy(boat.gameObject());
  diver.transform().SetParent(nullptr);
  EXPECT_FALSE(engine::Ref<Fish>(diver)) << "the subtree at the time of Destroy is dead at once";

  Frames(2);
  // No longer in the boat's tree, the diver is disabled after the boat's OnDestroy; as a child it
  // would have been disabled before it.
  EXPECT_EQ(Take(), (Calls{"boat.OnDisable", "boat.OnDestroy", "diver.OnDisable", "diver.OnDestroy"}));
  EXPECT_TRUE(engine::FindObjectsOfType<Fish>(true).empty());
}

TEST_F(DestroyInFrameTest, AnObjectCreatedInOnDestroyWhileTheSceneUnloadsIsDestroyedWithTheScene) {
  struct Leaver : engine::Behaviour {
    void OnDestroy() override { MakeFish("ghost", nullptr, true); }
  };
  LoadScene([](engine::Scene&) { engine::CreateGameObject("leaver").AddComponent<Leaver>(); }, "First", 0);
  engine::SceneManager::Register(1, "Second", [](engine::Scene&) { MakeFish("resident"); });
  Frames(1);
  engine::SceneManager::LoadScene(1);
  Frames(3);
  // The first of the three frames ends with the scene change, in which the ghost lives and dies;
  // the resident then runs for the other two.
  EXPECT_EQ(Take(), (Calls{"ghost.Awake", "ghost.OnEnable", "ghost.OnDisable", "ghost.OnDestroy", "resident.Awake",
                           "resident.OnEnable", "resident.Start", "resident.FixedUpdate", "resident.Update",
                           "resident.LateUpdate", "resident.FixedUpdate", "resident.Update", "resident.LateUpdate"}));
  EXPECT_EQ(engine::FindObjectsOfType<Fish>(true).size(), 1u);
}

}  // namespace
