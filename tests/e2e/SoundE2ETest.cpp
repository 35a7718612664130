/*
 * Plays a dive and an evening in the bar and checks their sounds against the sound bank. A
 * ListeningDevice stands in for the speakers: after each frame the playing sounds are collected
 * and passed to an AudioSync, which asks the device to start clips, and the device notes their
 * names.
 */
#include "e2e/BarSteps.h"
#include "engine/audio/AudioSync.h"
#include "engine/audio/PlayingSounds.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/FindObjects.h"
#include "engine/media/AudioSource.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using test::GameDriver;

/// Remembers which clips it was asked to start.
class ListeningDevice : public engine::AudioDevice {
 public:
  Handle Start(std::string_view clip, float, bool, float) override {
    heard.emplace(clip);
    // Handles count up from 1, so no two sounds share one and 0 is not given out.
    return ++_next;
  }
  void Stop(Handle) override {}
  void SetVolume(Handle, float) override {}
  void SetPaused(Handle, bool) override {}

  std::set<std::string, std::less<>> heard;

 private:
  Handle _next = 0;
};

TEST(SoundE2ETest, TheDiveAndTheBarPlayOnlySoundsTheBankHasAtTheBanksLengths) {
  GameDriver game;
  test::ArriveAtTheBar(game);
  EXPECT_FALSE(game.Log().Contains("No sound", engine::LogLevel::Warning)) << "a scene names a clip the bank lacks";

  const engine::SoundBank& bank = engine::SoundBank::Current();
  for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>(true)) {
    if (!source->clip()) continue;
    EXPECT_EQ(*source->clip(), bank.Clip(source->clip()->name())) << source->gameObject().name();
  }

  // An evening served as a player serves it, with the speakers listening.
  ListeningDevice speakers;
  engine::AudioSync sync(speakers);
  game.Hold(GameDriver::T("bar_open_hold"), 1.2);
  game.Find("AutomaticBarController")->GetComponent<game::AutomaticBarController>()->SetEnabled(true);
  // Doubles as the loop's stop condition and the final check, so the evening runs no longer than
  // it takes to hear all three.
  const auto heardTheKitchen = [&] {
    return speakers.heard.contains("cook_chopping") && speakers.heard.contains("cook_ready") &&
           speakers.heard.contains("customer_food_got");
  };
  // At most 5400 frames, with a press on every 15th, so up to 360 presses. The sounds are
  // collected after every single frame because a short one could begin and end between rarer
  // looks.
  for (int frame = 0; frame < 90 * 60 && !heardTheKitchen(); ++frame) {
    if (frame % 15 == 0) game.PressKey(engine::Key::Space);
    game.RunFrames(1);
    sync.Apply(engine::CollectPlayingSounds());
  }
  EXPECT_TRUE(heardTheKitchen());
  // A name may belong to a clip or to a track; either counts as known.
  for (const std::string& clip : speakers.heard) EXPECT_TRUE(bank.Find(clip) || bank.FindTrack(clip)) << clip;
}

TEST(SoundE2ETest, AShotOfTheHarpoonTwangsAndReelsTheSpearBackIn) {
  GameDriver game;
  // A fatal failure inside the helper would only leave the helper, so the macro ends this test
  // too.
  ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
  ListeningDevice speakers;
  engine::AudioSync sync(speakers);
  const auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      game.RunFrames(1);
      sync.Apply(engine::CollectPlayingSounds());
    }
  };
  game.PressKey(engine::Key::Q);
  play(10);
  game.PressKey(engine::Key::Space);
  // The 240 frames must cover the shot and the whole return. The names land in a set, so their
  // order is not checked.
  play(4 * 60);
  EXPECT_TRUE(speakers.heard.contains("harpoon_fire"));
  EXPECT_TRUE(speakers.heard.contains("harpoon_reel"));
  EXPECT_TRUE(speakers.heard.contains("harpoon_return"));
}

}  // namespace
