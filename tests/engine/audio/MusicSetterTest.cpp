/*
 * Checks the object that plays a scene's background music, through the calls that reach the audio
 * device. Each frame steps the game and brings the device in line with the sounds that should be
 * playing. The tests switch clips, change the mixer's levels and destroy the object, then compare
 * the recorded calls.
 */
#include "engine/media/MusicSetter.h"

#include "engine/audio/AudioSync.h"
#include "engine/audio/PlayingSounds.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "support/RecordingDevice.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using testing::ElementsAre;
using testing::IsEmpty;

class MusicSetterTest : public test::RuntimeTest {
 protected:
  std::vector<std::string> Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      StepFrames(1);
      sync.Apply(engine::CollectPlayingSounds());
    }
    return device.Take();
  }

  const AudioClip calm{"calm", 2.0f};
  const AudioClip lively{"lively", 1.5f};
  test::RecordingDevice device;
  // Declared after the device because it is built on it.
  engine::AudioSync sync{device};
};

TEST_F(MusicSetterTest, SwitchingStopsTheOldLoopAndTheSameClipPlaysOn) {
  engine::MusicSetter& music = engine::MusicSetter::Create(calm);
  EXPECT_THAT(Frame(), ElementsAre("start calm #1 at 0.00 loop vol 1.00"));
  // These 180 frames carry the clip of 2 s past its end, so a loop that needed a new start would
  // show up here.
  EXPECT_THAT(Frame(3 * 60), IsEmpty()) << "the loop goes round on the device by itself";

  // No frame runs between this reading and the next, so even a restart from 0 would be noticed.
  const float at = music._audioSource->time();
  music.SetMusic(calm);
  EXPECT_FLOAT_EQ(music._audioSource->time(), at) << "asking for the music that plays does not restart it";
  EXPECT_THAT(Frame(), IsEmpty());

  music.SetMusic(lively);
  EXPECT_THAT(Frame(), ElementsAre("stop #1", "start lively #2 at 0.00 loop vol 1.00"));
  music._audioSource->Stop();
  // Takes the stop call out of the record before the next comparison.
  Frame();
  music.SetMusic(lively);
  EXPECT_THAT(Frame(), ElementsAre("start lively #3 at 0.00 loop vol 1.00")) << "a stopped clip is played again";
}

TEST_F(MusicSetterTest, TheMusicGroupsLevelAloneSetsTheLoudnessAndTheSceneEndsIt) {
  engine::MusicSetter& music = engine::MusicSetter::Create(calm);
  Frame();
  engine::AudioMixer& mixer = engine::AudioMixer::Main();
  mixer.SetFloat("SoundsVolume", -80.0f);
  mixer.SetFloat("UIVolume", -80.0f);
  EXPECT_THAT(Frame(), IsEmpty()) << "the sound effects' levels leave the music alone";
  // -20 dB is a factor of 0.1.
  mixer.SetFloat("MusicVolume", -20.0f);
  EXPECT_THAT(Frame(), ElementsAre("volume #1 0.10"));
  // -80 dB is a factor of 0.0001, which the record shows as 0.00.
  mixer.SetFloat("MusicVolume", -80.0f);
  EXPECT_THAT(Frame(), ElementsAre("volume #1 0.00")) << "the slider at 0 is silence";
  engine::Destroy(music.gameObject());
  EXPECT_THAT(Frame(), ElementsAre("stop #1"));
}

}  // namespace
