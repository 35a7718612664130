/*
 * Checks an opening cutscene that carries a player along a curve, shifted sideways by an offset
 * chosen by the spawn point. The fixture fills in the component on an inactive object and then
 * activates it. Its three events are recorded by name in one list, so a test can assert both which
 * of them fired and in what order.
 */
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"
#include "ui/GameStartAnimation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using game::GameStartAnimation;

class GameStartAnimationTest : public test::RuntimeTest {
 protected:
  GameStartAnimation& Make(int spawnPoint) {
    // SpawnPoint is static and outlives the object, so each Make sets it again before the
    // component wakes.
    GameStartAnimation::SpawnPoint = spawnPoint;
    boat = &engine::CreateGameObject("Boat").transform();
    player = &engine::CreateGameObject("Player").transform();
    engine::GameObject& object = engine::CreateGameObject("Start");
    // Stays inactive until the fields are filled and the listeners attached, so the animation
    // can't start half configured.
    object.SetActive(false);
    auto& cut = object.AddComponent<GameStartAnimation>();
    cut._startingPoints = {0.0f, -10.0f, 10.0f, 20.0f};
    cut._boat = boat;
    cut._player = player;
    cut._start = {1.0f, 9.0f, 0.0f};
    cut._p1 = {2.0f, 12.0f, 0.0f};
    cut._p2 = {3.0f, 4.0f, 0.0f};
    cut._end = {2.0f, 1.0f, 0.0f};
    for (auto* event : {&cut._onAnimationStarted, &cut._onCutSceneStarted, &cut._onCutSceneEnded}) {
      const std::string name = event == &cut._onAnimationStarted ? "started" : event == &cut._onCutSceneStarted ? "cut" : "ended";
      subscriptions.push_back(event->Subscribe([this, name] { events.push_back(name); }));
    }
    object.SetActive(true);
    return cut;
  }
  engine::Transform* boat = nullptr;
  engine::Transform* player = nullptr;
  std::vector<std::string> events;
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(GameStartAnimationTest, TheDiveRunsAlongTheCurveFromTheSpawnPointsOffsetAndEndsUpright) {
  // Spawn point 2 selects offset 10, so x runs from 1 + 10 = 11 to 2 + 10 = 12.
  Make(2);
  StepFrames(1);
  EXPECT_EQ(boat->position().x, 10.0f);
  EXPECT_NEAR(player->position().x, 11.0f, 1e-4f);  // B(0) + the offset
  EXPECT_NEAR(player->eulerAngles().z, 160.0f, 0.01f);
  StepSeconds(0.9);
  EXPECT_EQ(events, (std::vector<std::string>{"started"}));
  StepSeconds(3.3);
  EXPECT_EQ(events, (std::vector<std::string>{"started", "cut", "ended"}));
  EXPECT_NEAR(player->position().x, 12.0f, 1e-4f);  // B(1) + the offset
  EXPECT_NEAR(player->position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(engine::Quaternion::Angle(player->rotation(), engine::Quaternion::identity), 0.0f, 0.01f);
}

TEST_F(GameStartAnimationTest, RandomSpawnPointsCoverZeroToThreeAndAnUnknownOneDivesAtTheFirst) {
  std::set<int> seen;
  // The set fails both when a value is missing and when a draw falls outside 0 to 3.
  for (int i = 0; i < 200; ++i) seen.insert(GameStartAnimation::GetRandomSpawnPoint());
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  // 7 is past the four starting points, so the first offset, 0, applies.
  GameStartAnimation& cut = Make(7);
  EXPECT_EQ(cut.SpawnOffset(), 0.0f);
}

}  // namespace
