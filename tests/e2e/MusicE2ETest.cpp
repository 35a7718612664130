/*
 * Checks which music is heard in each scene by putting a recording device in place of real audio
 * output. The game runs frames through GameDriver, CollectPlayingSounds gathers what should sound,
 * and AudioSync turns that into calls on the Speakers device. Nothing reaches the device until
 * Apply is called, so each check first runs the game and then syncs, mostly through Heard.
 */
#include "e2e/BarSteps.h"
#include "e2e/BoatSteps.h"
#include "e2e/DiveSteps.h"
#include "engine/audio/AudioSync.h"
#include "engine/audio/PlayingSounds.h"
#include "engine/ui/Slider.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using test::GameDriver;

/// Knows what it is playing right now: every start until its stop.
class Speakers : public engine::AudioDevice {
 public:
  struct Playing {
    std::string clip;
    bool loop;
    float volume;
  };

  // Handles count up from 1 and are not reused, so a restarted clip shows up under a new handle
  // even when its name is the same.
  Handle Start(std::string_view clip, float, bool loop, float volume) override {
    _playing[++_next] = Playing{std::string(clip), loop, volume};
    return _next;
  }
  void Stop(Handle sound) override { _playing.erase(sound); }
  void SetVolume(Handle sound, float volume) override { _playing[sound].volume = volume; }
  // Pausing is not recorded: a paused sound still counts as playing.
  void SetPaused(Handle, bool) override {}

  /// The music playing, by handle.
  std::map<Handle, Playing> Music() const {
    // Music is told from other sounds by the "music_" prefix of its clip name alone.
    std::map<Handle, Playing> music;
    for (const auto& [handle, playing] : _playing)
      if (playing.clip.starts_with("music_")) music.emplace(handle, playing);
    return music;
  }

 private:
  std::map<Handle, Playing> _playing;
  Handle _next = 0;
};

class MusicE2ETest : public testing::Test {
 protected:
  /// The one music loop the speakers play after the frame just run; fails unless there
  /// is exactly one.
  Speakers::Playing Heard() {
    sync.Apply(engine::CollectPlayingSounds());
    const auto music = speakers.Music();
    EXPECT_EQ(music.size(), 1u);
    // EXPECT does not stop the function, so the empty case needs a stand-alone answer; reading
    // begin() of an empty map would be undefined.
    return music.empty() ? Speakers::Playing{"none", false, 0.0f} : music.begin()->second;
  }

  GameDriver game;
  Speakers speakers;
  // Declared after speakers: members are built in this order and destroyed in reverse, so the
  // device exists before the sync receives it and outlives it.
  engine::AudioSync sync{speakers};
};

TEST_F(MusicE2ETest, EachSceneLoopsItsOwnMusicWhichEndsWithTheScene) {
  ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
  const Speakers::Playing dive = Heard();
  EXPECT_EQ(dive.clip, "music_dive");
  EXPECT_TRUE(dive.loop);
  const auto handle = speakers.Music().begin()->first;
  game.RunSeconds(3.0);
  // Called for its sync. Without it the device would still hold the old state and the handle check
  // would prove nothing.
  Heard();
  EXPECT_EQ(speakers.Music().begin()->first, handle) << "the dive's loop plays on, never restarted";

  ASSERT_NO_FATAL_FAILURE(test::LeaveAtTheLadder(game));
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::SUSHI));
  ASSERT_NO_FATAL_FAILURE(test::CloseTheDiveResult(game));
  EXPECT_EQ(Heard().clip, "music_bar") << "the dive's music stopped with the dive";

  // The next start, once the tutorial is behind the player, is on the boat.
  game::PlayerData::Instance->TutorialFinished = true;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  game.Start();
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::BOAT));
  test::DismissTheDailyReward(game);
  EXPECT_EQ(Heard().clip, "music_boat");
  EXPECT_FALSE(game.Log().Contains("No sound", engine::LogLevel::Warning)) << "every scene's music is in the bank";
}

TEST_F(MusicE2ETest, TheMusicKeepsToTheSettingsMusicSlider) {
  ASSERT_NO_FATAL_FAILURE(test::ArriveOnTheBoat(game));
  // Decibels become a linear factor as 10^(dB/20), so -10 dB gives 10^-0.5, about 0.316.
  EXPECT_NEAR(Heard().volume, 0.316f, 0.001f) << "the first start's music level, -10 dB";
  game.Tap(GameDriver::T("settings"));
  game.RunSeconds(0.6);
  engine::GameObject* sliderObject = game.Find("Canvas/SettingsScreen/Window/MusicSlider");
  ASSERT_TRUE(sliderObject);
  engine::Slider& slider = *sliderObject->GetComponent<engine::Slider>();
  const struct {
    float value;
    float volume;
  } cases[] = {{0.0f, 0.0f}, {0.5f, 0.0056f}, {1.0f, 0.316f}};
  // The expected volumes fit a slider that is linear in decibels from -80 to -10. The middle is
  // -45 dB, or about 0.0056, and -80 dB is 0.0001, which the tolerance of 0.001 accepts as 0.
  for (const auto& c : cases) {
    slider.SetValue(c.value);
    game.RunFrames(1);
    EXPECT_NEAR(Heard().volume, c.volume, 0.001f) << c.value;
  }
}

TEST_F(MusicE2ETest, ABrokenTrackIsLeftOutAndTheGamePlaysOnWithoutIt) {
  // Works on a copy beside the save directory, so the data the other tests read stays as it is.
  const std::filesystem::path data = game.SaveDir().parent_path() / (game.SaveDir().filename().string() + "-data");
  std::filesystem::copy(REEFBAR_DATA_DIR, data, std::filesystem::copy_options::recursive);
  {
    std::ifstream in(data / "sounds.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Swaps exactly the ten characters of the first such chord. If the chord is no longer in the
    // data, find gives npos and replace throws, so the test cannot pass on an unbroken track.
    text.replace(text.find("D3+F3+A3/1"), 10, "D3+F3+H3/1");
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the game reads it.
    std::ofstream(data / "sounds.json") << text;
  }
  game.UseDataDir(data);
  ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
  EXPECT_TRUE(game.Log().Contains("data/sounds.json: /music/music_dive/parts/0/pattern: step 1 \"D3+F3+H3/1\": \"H3\" "
                                  "is not a note name (the track is left out)",
                                  engine::LogLevel::Error));
  EXPECT_TRUE(game.Log().Contains("No sound \"music_dive\"", engine::LogLevel::Warning));
  // Heard cannot be used here, since it fails when no music plays.
  sync.Apply(engine::CollectPlayingSounds());
  EXPECT_TRUE(speakers.Music().empty()) << "the dive runs silent of music";
  ASSERT_NO_FATAL_FAILURE(test::LeaveAtTheLadder(game));
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::SUSHI));
  ASSERT_NO_FATAL_FAILURE(test::CloseTheDiveResult(game));
  EXPECT_EQ(Heard().clip, "music_bar") << "the other loops play as ever";
  std::filesystem::remove_all(data);
}

}  // namespace
