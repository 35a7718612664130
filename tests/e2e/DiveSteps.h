#pragma once

#include "dive/FishPresenter.h"
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerWaterInteractions.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace test {

// What a player does in the dive, with the keys.

/// The diver of the running dive; fails the test when there is none.
inline engine::GameObject& Diver(GameDriver& game) {
  engine::GameObject* diver = game.Find("Player");
  if (!diver) throw std::runtime_error("no diver in the scene");
  return *diver;
}

inline engine::Vector2 DiverPosition(GameDriver& game) {
  const engine::Vector3 p = Diver(game).transform().position();
  return {p.x, p.y};
}

/// Brings `fish` (switched off far away, perhaps) to `offset` from the diver: a test then
/// does not hang on where the sea happened to put it.
inline void BringToTheDiver(GameDriver& game, game::FishPresenter& fish, engine::Vector2 offset) {
  fish.gameObject().SetActive(true);
  fish.Rigidbody()->SetPosition(DiverPosition(game) + offset);
  game.RunFrames(1);
}

/// Holds the keys of `stick` (-1, 0 or 1 per axis) for `seconds` of game time.
inline void Swim(GameDriver& game, engine::Vector2 stick, double seconds) {
  using engine::Input;
  using engine::Key;
  const auto feed = [&](bool down) {
    if (stick.x > 0) Input::FeedKey(Key::Right, down);
    if (stick.x < 0) Input::FeedKey(Key::Left, down);
    if (stick.y > 0) Input::FeedKey(Key::Up, down);
    if (stick.y < 0) Input::FeedKey(Key::Down, down);
  };
  feed(true);
  game.RunSeconds(seconds);
  feed(false);
  game.RunFrames(1);
}

/// Steers with the keys until the diver is within `reach` of `target`; false when it
/// does not get there within `maxSeconds`.
inline bool SwimTo(GameDriver& game, engine::Vector2 target, float reach, double maxSeconds = 30.0) {
  using engine::Input;
  using engine::Key;
  for (double t = 0.0; t < maxSeconds; t += 1.0) {
    bool there = false;
    for (; t < maxSeconds && !there; t += GameDriver::kFrameSeconds) {
      const engine::Vector2 d = target - DiverPosition(game);
      there = d.magnitude() <= reach;
      Input::FeedKey(Key::Right, !there && d.x > 0.3f);
      Input::FeedKey(Key::Left, !there && d.x < -0.3f);
      Input::FeedKey(Key::Up, !there && d.y > 0.3f);
      Input::FeedKey(Key::Down, !there && d.y < -0.3f);
      game.RunFrames(1);
    }
    // Coast to a stop; steer back if the diver drifted past.
    game.RunSeconds(1.0);
    if ((target - DiverPosition(game)).magnitude() <= reach) return true;
  }
  return false;
}

/// Steers at `fish` and swings the knife with the use key whenever it is within reach,
/// until it is dead; false when it is not dead after `maxSeconds`.
inline bool KnifeDown(GameDriver& game, game::FishPresenter& fish, double maxSeconds) {
  using engine::Input;
  using engine::Key;
  engine::Ref<game::FishPresenter> target(fish);
  for (double t = 0.0; t < maxSeconds && target && !target->Dead(); t += GameDriver::kFrameSeconds) {
    const engine::Vector3 p = target->transform().position();
    const engine::Vector2 d = engine::Vector2{p.x, p.y} - DiverPosition(game);
    Input::FeedKey(Key::Right, d.x > 0.3f);
    Input::FeedKey(Key::Left, d.x < -0.3f);
    Input::FeedKey(Key::Up, d.y > 0.3f);
    Input::FeedKey(Key::Down, d.y < -0.3f);
    if (d.magnitude() < 1.2f) {
      game.PressKey(Key::E);
    } else {
      game.RunFrames(1);
    }
  }
  for (Key key : {Key::Right, Key::Left, Key::Up, Key::Down}) Input::FeedKey(key, false);
  game.RunFrames(1);
  return target && target->Dead();
}

/// Swims into the reach of the usable object `target`, coming down on it from above (things
/// on the floor lie between boulders); false when the diver never gets inside it.
inline bool SwimInto(GameDriver& game, const game::WaterInteractable& target, double maxSeconds = 30.0) {
  auto* interactions = Diver(game).GetComponent<game::PlayerWaterInteractions>();
  const engine::Vector3 at = target.transform().position();
  const float above = at.y + 3.0f;
  if (DiverPosition(game).y < above) SwimTo(game, {DiverPosition(game).x, above}, 1.0f, maxSeconds);
  SwimTo(game, {at.x, above}, 1.0f, maxSeconds);
  SwimTo(game, {at.x, at.y}, 0.8f, maxSeconds);
  if (!interactions) return false;
  const std::vector<game::WaterInteractable*> inside = interactions->Interactables();
  return std::find(inside.begin(), inside.end(), &target) != inside.end();
}

/// The cut scene of the dive's start is over and the diver is the player's.
inline void WaitForTheDiveStart(GameDriver& game) { game.RunSeconds(4.5); }

/// A new player starts the game, accepts the consent and is let into the first dive.
inline void StartTheFirstDive(GameDriver& game) {
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(GameDriver::T("consent_accept"));
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::DIVE));
  WaitForTheDiveStart(game);
}

/// Swims up to the boat's ladder and climbs out with the use key.
inline void LeaveAtTheLadder(GameDriver& game) {
  engine::GameObject* ladder = game.Find("Boat/Ladder");
  ASSERT_TRUE(ladder);
  const engine::Vector3 at = ladder->transform().position();
  ASSERT_TRUE(SwimTo(game, {at.x, at.y}, 1.0f));
  game.PressKey(engine::Key::E);
}

/// Closes the last dive's result, which the scene after a dive shows first.
inline void CloseTheDiveResult(GameDriver& game) {
  game.RunFrames(2);
  ASSERT_TRUE(game.Shows(GameDriver::T("dive_result_title")));
  game.Tap(GameDriver::T("ok"));
  game.RunFrames(1);
}

}  // namespace test
