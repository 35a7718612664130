#include "e2e/BoatSteps.h"
#include "engine/input/Input.h"
#include "scenes/InputPlayback.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using test::GameDriver;

bool Tappable(const std::string& key) { return game::InputPlayback::FindByText(GameDriver::T(key)) != nullptr; }

// The hub's own buttons (and the diver beside them) lie under every panel the hub
// opens: a panel hides them until it is closed.
TEST(BoatE2ETest, EveryPanelOfTheHubCoversTheHubButtons) {
  GameDriver game;
  test::ArriveOnTheBoat(game);
  struct Panel {
    std::string name;
    std::function<void()> open;
  };
  const std::vector<Panel> panels{
      {"upgrades", [&] { game.Tap(GameDriver::T("boat_upgrades")); }},
      {"shop", [&] { game.Tap(GameDriver::T("shop")); }},
      {"settings", [&] { game.Tap(GameDriver::T("settings")); }},
      {"quit question", [&] { game.PressKey(engine::Key::Escape); }},
  };
  for (const Panel& panel : panels) {
    ASSERT_TRUE(Tappable("hub_hats")) << panel.name;
    panel.open();
    game.RunFrames(2);
    EXPECT_FALSE(Tappable("hub_hats")) << panel.name;
    EXPECT_FALSE(Tappable("hub_daily_reward")) << panel.name;
    game.PressKey(engine::Key::Escape);
    game.RunFrames(2);
  }
  EXPECT_TRUE(Tappable("hub_hats"));
}

}  // namespace
