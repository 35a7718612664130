/*
 * Assembles the reward part of the boat hub: a decorative diver, three reward screens and a column
 * of buttons that open them. The screens are built first because the button handlers and the badge
 * need something to refer to. The hat and daily buttons hold references to their screens, while
 * the chest button goes through a static call on the chest manager.
 */
#include "scenes/RewardScreens.h"

#include "economy/NoRewardedVideo.h"
#include "engine/ui/Image.h"
#include "rewards/ChestQueueBadge.h"
#include "rewards/ChestScreenPrefab.h"
#include "rewards/ChestsManager.h"
#include "rewards/DailyRewardPrefab.h"
#include "rewards/HatScreenPrefab.h"
#include "rewards/HatSelector.h"
#include "ui/MenuWidgets.h"

#include <memory>

namespace game {
namespace {

using engine::Color;

// No ad network yet: the extra chest offer reports that no video is available.
NoRewardedVideo& Videos() {
  // A function-local static lives until the process ends, so the pointer given to the chest screen
  // stays valid across scene loads.
  static NoRewardedVideo videos;
  return videos;
}

void Diver(engine::Transform& root) {
  engine::GameObject& diver = widgets::Element("Diver", root, {0.5f, 0.0f}, {-60.0f, 860.0f}, {170.0f, 170.0f});
  auto& image = diver.AddComponent<engine::Image>();
  image.sprite = "scene_diver";
  // The picture is decoration and must not catch presses meant for controls it overlaps.
  image.raycastTarget = false;
  // The hat hangs on a small child anchored to the middle of the diver's top edge, so it follows
  // when the diver is moved or resized.
  engine::GameObject& head = widgets::Element("Head", diver.transform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
  auto& hat = head.AddComponent<HatSelector>();
  hat._ui = true;
  hat._uiSize = 110.0f;
}

}  // namespace

void BuildRewardScreens(engine::Transform& root) {
  Diver(root);
  ChestsManager& chests = BuildChestScreen(&Videos());
  HatsAndSkinsView& hats = BuildHatScreen();
  DailyReward& daily = BuildDailyRewardPanel();

  const Color button{0.35f, 0.78f, 0.72f, 1.0f};
  // The three buttons share the left edge at heights 330, 190 and 50. Steps of 140 with a button
  // height of 110 leave a gap of 30, so a fourth button needs the same step.
  engine::Button& chestButton = widgets::Button("ChestsButton", root, {0.0f, 0.5f}, {20.0f, 330.0f}, {220.0f, 110.0f},
                                                "hub_chests", [] { ChestsManager::OpenQueueChests(); }, button);
  auto& badge = chestButton.gameObject().AddComponent<ChestQueueBadge>();
  badge._button = &chestButton;
  // The label starts empty; the badge component receives it together with its button.
  badge._count = &widgets::Label("Count", chestButton.transform(), {1.0f, 1.0f}, {10.0f, 10.0f}, {70.0f, 70.0f}, "", 44.0f);
  (void)chests;

  // The handler captures a Ref and not the plain reference, so a press after the screen is gone
  // does nothing instead of touching a destroyed object.
  engine::Ref<HatsAndSkinsView> hatScreen = &hats;
  widgets::Button("HatsButton", root, {0.0f, 0.5f}, {20.0f, 190.0f}, {220.0f, 110.0f}, "hub_hats",
                  [hatScreen] {
                    if (hatScreen) hatScreen->Open();
                  },
                  button);
  engine::Ref<DailyReward> panel = &daily;
  widgets::Button("DailyButton", root, {0.0f, 0.5f}, {20.0f, 50.0f}, {220.0f, 110.0f}, "hub_daily_reward",
                  [panel] {
                    if (panel) panel->Show();
                  },
                  button);
}

}  // namespace game
