/*
 * Checks that the badge's count text and its button follow the length of the saved chest queue
 * within one frame, both as it grows and as it empties.
 */
#include "../quests/QuestsFixture.h"

#include "engine/core/GameObject.h"
#include "record/PlayerData.h"
#include "rewards/ChestQueueBadge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChestQueueBadgeTest : public test::QuestsTest {};

TEST_F(ChestQueueBadgeTest, FollowsTheQueueBothWays) {
  engine::GameObject& object = engine::CreateGameObject("ChestButton");
  auto& badge = object.AddComponent<game::ChestQueueBadge>();
  badge._count = &engine::CreateGameObject("Count").AddComponent<engine::Text>();
  badge._button = &object.AddComponent<engine::Button>();
  auto& chests = game::PlayerData::Instance->Chests;
  // A save may hold no queue yet, and the reference below needs a vector to bind to.
  if (!chests) chests.emplace();
  std::vector<game::Chest>& queue = *chests;
  struct Case {
    std::size_t waiting;
    const char* text;
    bool interactable;
  };
  // Going back to 0 after 3 catches a badge that keeps its old number or leaves the button
  // enabled.
  for (const Case c : {Case{0, "", false}, Case{1, "1", true}, Case{3, "3", true}, Case{0, "", false}}) {
    queue.assign(c.waiting, game::Chest(game::ChestType::Default, 10, 0));
    StepFrames(1);
    EXPECT_EQ(badge._count->text(), c.text) << c.waiting;
    EXPECT_EQ(badge._button->interactable, c.interactable) << c.waiting;
  }
}

}  // namespace
