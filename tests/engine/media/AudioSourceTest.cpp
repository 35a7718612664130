/*
 * Follows an audio source through play, pause, stop, looping and one-shots by stepping frames and
 * reading its position back. The clip has a single position that Pause keeps and Stop rewinds,
 * while one-shots live beside it as separate voices with their own ends. Volume is checked as the
 * product of the source's own level and its mixer group's gain, with mute overriding both.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Frames of 1/64 s add up exactly, so times compare without rounding slack.
constexpr double kFrame = 1.0 / 64;

class AudioSourceTest : public test::RuntimeTest {
 protected:
  // The source member is already built when this body runs. Turning playOnAwake off before a frame
  // passes keeps the source silent until a test calls Play; positions below are measured against
  // the one-second clip.
  AudioSourceTest() {
    source.playOnAwake = false;
    source.SetClip(AudioClip("alarm", 1.0f));
  }

  AudioSource& source = engine::CreateGameObject("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, TimeAdvancesInRealTimeEvenWhenGameTimeIsFrozen) {
  engine::Time::SetTimeScale(0.0f);
  source.Play();
  StepSeconds(0.5, kFrame);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.5f);
}

TEST_F(AudioSourceTest, StopsAtTheClipEndAndRewindsWithoutLoop) {
  source.Play();
  StepSeconds(0.75, kFrame);
  ASSERT_TRUE(source.isPlaying());
  // This brings the total to 1.25 s, past the one-second clip. The position returns to 0 and does
  // not stay at the end.
  StepSeconds(0.5, kFrame);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, WrapsAroundWithLoop) {
  source.loop = true;
  source.Play();
  // Two full laps of the one-second clip and 0.25 s of the third.
  StepSeconds(2.25, kFrame);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
}

TEST_F(AudioSourceTest, PitchScalesHowFastTimeRuns) {
  source.SetPitch(2.0f);
  source.Play();
  StepSeconds(0.25, kFrame);
  EXPECT_FLOAT_EQ(source.time(), 0.5f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
  source.Play();
  StepSeconds(0.25, kFrame);
  source.Pause();
  // The paused half second must not count: the position resumes from 0.25 and reaches 0.5 after
  // another quarter second.
  StepSeconds(0.5, kFrame);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
  source.UnPause();
  StepSeconds(0.25, kFrame);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.5f);
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipUntilTheirOwnEnd) {
  source.PlayOneShot(AudioClip("bite", 0.5f), 0.4f);
  source.PlayOneShot(AudioClip("splash", 0.25f));
  // Play was never called, so isPlaying also covers one-shots while isClipPlaying looks at the
  // clip alone.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FALSE(source.isClipPlaying());
  ASSERT_EQ(source.voices().size(), 2u);
  EXPECT_EQ(source.voices()[0].volumeScale, 0.4f);
  EXPECT_NE(source.voices()[0].id, source.voices()[1].id);

  // "splash" ended at 0.25 s and "bite" has 0.125 s left. The next step lands exactly on its 0.5 s
  // length, which already counts as finished.
  StepSeconds(0.375, kFrame);
  ASSERT_EQ(source.voices().size(), 1u);
  EXPECT_EQ(source.voices()[0].clip.name(), "bite");
  StepSeconds(0.125, kFrame);
  EXPECT_TRUE(source.voices().empty());
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheClipAndTheOneShots) {
  source.Play();
  source.PlayOneShot(AudioClip("bite", 0.5f));
  StepSeconds(0.25, kFrame);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.voices().empty());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayNeedsAClipAndANewClipStopsTheOldOne) {
  source.Play();
  StepSeconds(0.25, kFrame);
  source.SetClip(AudioClip("music", 30.0f));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);

  source.SetClip(std::nullopt);
  // Taken before the call, to show that Play without a clip is not counted as a start.
  const auto plays = source.playCount();
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playCount(), plays);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsBeforeTheFirstUpdateAndDisablingStops) {
  AudioSource& music = engine::CreateGameObject("Music").AddComponent<AudioSource>();
  music.SetClip(AudioClip("theme", 60.0f));  // set after creation, as scene builders do
  music.loop = true;
  StepFrames(1, kFrame);
  EXPECT_TRUE(music.isPlaying());

  // Deactivating stops the music at once, with no frame in between. Reactivating starts it again
  // from 0 and does not resume the old position.
  music.gameObject().SetActive(false);
  EXPECT_FALSE(music.isPlaying());
  music.gameObject().SetActive(true);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.time(), 0.0f);
}

TEST_F(AudioSourceTest, EffectiveVolumeCombinesVolumeMuteAndTheMixerGroup) {
  source.SetVolume(0.8f);
  EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.8f);

  source.outputAudioMixerGroup = std::string(engine::AudioMixer::kMusicGroup);
  // -20 dB is a gain of 0.1, so 0.8 becomes 0.08.
  ASSERT_TRUE(engine::AudioMixer::Main().SetFloat("MusicVolume", -20.0f));
  EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.08f);

  source.mute = true;
  EXPECT_EQ(source.EffectiveVolume(), 0.0f);
}

}  // namespace
