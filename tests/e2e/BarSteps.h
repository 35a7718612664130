#pragma once

#include "bar/AutomaticBarController.h"
#include "bar/SushiResultView.h"
#include "e2e/DiveSteps.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {

// What a player does at the bar.

inline bool ResultShown() {
  game::SushiResultView* view = game::SushiResultView::Instance();
  return view && view->_parent && view->_parent->activeSelf();
}

/// A new player who accepted the consent, ran `inTheDive` in the first dive and climbed
/// out to the bar.
inline void ArriveAtTheBar(GameDriver& game, const std::function<void()>& inTheDive = {}) {
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(GameDriver::T("consent_accept"));
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::DIVE));
  WaitForTheDiveStart(game);
  if (inTheDive) inTheDive();
  LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::SUSHI));
  CloseTheDiveResult(game);
}

/// Lets the bar walk the player and presses the use key four times a second, as a
/// player following it would, until `done` or `seconds` have passed.
inline bool ServeAutomatically(GameDriver& game, const std::function<bool()>& done, double seconds) {
  game.Find("AutomaticBarController")->GetComponent<game::AutomaticBarController>()->SetEnabled(true);
  for (double t = 0.0; t < seconds; t += 0.25) {
    if (done()) return true;
    game.PressKey(engine::Key::Space);
    game.RunSeconds(0.25);
  }
  return done();
}

}  // namespace test
