/*
 * Checks that the audio device is told just what changed between frames. Each test alters a source
 * or the mixer, steps the game, collects the sounds that should be playing and lets the sync
 * compare them with what it started before. A recording device turns the resulting calls into
 * text, so a test can compare whole frames of calls, including their order and the absence of any.
 */
#include "engine/audio/AudioSync.h"

#include "engine/audio/PlayingSounds.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioLevels.h"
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
using engine::AudioSource;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioSyncTest : public test::RuntimeTest {
 protected:
  AudioSyncTest() {
    source.playOnAwake = false;
    source.SetClip(AudioClip("reel", 1.0f));
  }

  /// One frame of the game, then the device brought in line, as the window does it.
  std::vector<std::string> Frame(int frames = 1) {
    // The sync runs after every single frame, not once at the end, so a change that lasts one
    // frame is seen too. The calls of all the frames come back in one list.
    for (int i = 0; i < frames; ++i) {
      StepFrames(1);
      sync.Apply(engine::CollectPlayingSounds());
    }
    return device.Take();
  }

  // The order of these members matters: the source is added to the object, and the sync is built
  // on the device, so each must come after what it uses.
  engine::GameObject& object = engine::CreateGameObject("Speaker");
  AudioSource& source = object.AddComponent<AudioSource>();
  test::RecordingDevice device;
  engine::AudioSync sync{device};
};

TEST_F(AudioSyncTest, ClipsAndOneShotsStartOnceAndStopWhenTheLogicEndsThem) {
  EXPECT_THAT(Frame(), IsEmpty()) << "nothing plays yet";
  source.loop = true;
  source.Play();
  source.PlayOneShot(AudioClip("clunk", 0.1f), 0.5f);
  // The number after # is the device's handle, counted up with each start, so a restarted sound
  // can be told from one that plays on.
  EXPECT_THAT(Frame(), ElementsAre("start reel #1 at 0.00 loop vol 1.00", "start clunk #2 at 0.00 vol 0.50"));
  EXPECT_THAT(Frame(3), IsEmpty()) << "playing on needs no call";
  EXPECT_THAT(Frame(4), ElementsAre("stop #2")) << "the one-shot's clip is over";
  source.Stop();
  EXPECT_THAT(Frame(), ElementsAre("stop #1"));
}

TEST_F(AudioSyncTest, PlayingAgainRestartsAndAnEndedClipStops) {
  source.Play();
  Frame();
  source.Play();
  // The same clip on the same source still counts as a new sound: the old handle is stopped before
  // the new one starts.
  EXPECT_THAT(Frame(), ElementsAre("stop #1", "start reel #2 at 0.00 vol 1.00"));
  source.SetClip(AudioClip("chop", 0.5f));
  source.Play();
  EXPECT_THAT(Frame(), ElementsAre("stop #2", "start chop #3 at 0.00 vol 1.00")) << "a new clip";
  EXPECT_THAT(Frame(30), ElementsAre("stop #3")) << "no loop: the clip ends";
}

TEST_F(AudioSyncTest, AStartPartWayThroughBeginsThereOnTheDevice) {
  source.Play();
  source.SetTime(0.6f);
  // The frame moves the clip on before the sync looks at it, so the device starts slightly past
  // the 0.6 that was set.
  EXPECT_THAT(Frame(), ElementsAre("start reel #1 at 0.62 vol 1.00"));
}

TEST_F(AudioSyncTest, TheDeviceFollowsTheVolumeTheMixerGroupMuteAndPause) {
  source.outputAudioMixerGroup = std::string(engine::AudioMixer::kSoundsGroup);
  source.loop = true;
  source.Play();
  Frame();
  source.SetVolume(0.5f);
  EXPECT_THAT(Frame(), ElementsAre("volume #1 0.50"));
  // The source's volume and the group's level multiply: 0.5 times 0.5 gives 0.25.
  engine::AudioMixer::Main().SetFloat("SoundsVolume", engine::LinearToDecibel(0.5f));
  EXPECT_THAT(Frame(), ElementsAre("volume #1 0.25")) << "the settings screen's slider";
  // 20 dB is a factor of 10, so 0.5 would become 5 without the limit.
  engine::AudioMixer::Main().SetFloat("SoundsVolume", 20.0f);
  EXPECT_THAT(Frame(), ElementsAre("volume #1 1.00")) << "a boost past full scale is held at full scale";
  source.mute = true;
  EXPECT_THAT(Frame(), ElementsAre("volume #1 0.00"));
  source.mute = false;
  source.Pause();
  // The group is still boosted, so unmuting returns to 1.00, not to 0.50. The volume is sent
  // before the pause.
  EXPECT_THAT(Frame(), ElementsAre("volume #1 1.00", "pause #1"));
  EXPECT_THAT(Frame(5), IsEmpty());
  source.UnPause();
  EXPECT_THAT(Frame(), ElementsAre("resume #1"));
}

TEST_F(AudioSyncTest, ADisabledDeactivatedOrDestroyedSourceFallsSilentAndComesBackWhenEnabled) {
  using Change = void (*)(engine::GameObject&, AudioSource&, bool on);
  // The lambdas capture nothing, so they convert to plain function pointers. The flag switches the
  // source off or on again; the destroyed case ignores it, as there is no way back.
  const struct {
    const char* how;
    Change change;
    bool comesBack;
  } cases[] = {
      {"disabled", [](engine::GameObject&, AudioSource& s, bool on) { s.SetEnabled(on); }, true},
      {"deactivated", [](engine::GameObject& o, AudioSource&, bool on) { o.SetActive(on); }, true},
      {"destroyed", [](engine::GameObject& o, AudioSource&, bool) { engine::Destroy(o); }, false},
  };
  for (const auto& c : cases) {
    engine::GameObject& speaker = engine::CreateGameObject(c.how);
    auto& playing = speaker.AddComponent<AudioSource>();
    playing.loop = true;
    playing.SetClip(AudioClip("hum", 1.0f));
    // Play is not called: the source starts by itself once it has a clip and a frame runs.
    const auto started = Frame();
    ASSERT_EQ(started.size(), 1u) << c.how;
    c.change(speaker, playing, false);
    // Handles keep counting across the cases, so the number is read from the start line. Two
    // characters are enough because the test makes five starts, which keeps the number to one
    // digit.
    const std::string handle = started[0].substr(started[0].find('#'), 2);
    EXPECT_THAT(Frame(), ElementsAre("stop " + handle)) << c.how;
    EXPECT_THAT(Frame(), IsEmpty()) << c.how;
    // Must come before the next change, which would use references to a destroyed object.
    if (!c.comesBack) continue;
    c.change(speaker, playing, true);
    EXPECT_EQ(Frame().size(), 1u) << c.how << ": plays on enable again";
    // Silences this looping speaker and discards its stop call, so the next case sees only its own
    // start.
    c.change(speaker, playing, false);
    Frame();
  }
}

TEST_F(AudioSyncTest, ASoundTheDeviceCannotStartIsNotAskedForEveryFrame) {
  device.refused.insert("reel");
  source.loop = true;
  source.Play();
  EXPECT_THAT(Frame(), ElementsAre("refused reel"));
  // The source still counts as playing in these frames, so the sync has to remember the refusal to
  // stay quiet.
  EXPECT_THAT(Frame(10), IsEmpty());
  source.Play();
  EXPECT_THAT(Frame(), ElementsAre("refused reel")) << "a new play tries again";
}

}  // namespace
