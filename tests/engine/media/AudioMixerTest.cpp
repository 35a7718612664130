/*
 * Pins down the mixer's named decibel parameters, the linear gain a group takes from its
 * parameter, and the conversions between the two scales. SetFloat clamps and stores a level, and
 * GroupGain turns it into a multiplier: 0 dB is 1, and -80 dB is exactly 0.
 */
#include "engine/media/AudioLevels.h"
#include "engine/media/AudioMixer.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioMixer;

TEST(AudioMixerTest, ExposesTheThreeVolumesInDecibelsClamped) {
  AudioMixer mixer;
  for (const char* name : {"SoundsVolume", "MusicVolume", "UIVolume"}) {
    SCOPED_TRACE(name);
    // Starts away from 0 so that the check below proves GetFloat wrote the value.
    float level = 1.0f;
    ASSERT_TRUE(mixer.GetFloat(name, level));
    EXPECT_EQ(level, 0.0f);
    EXPECT_TRUE(mixer.SetFloat(name, -10.0f));
    mixer.GetFloat(name, level);
    EXPECT_EQ(level, -10.0f);
  }
  float level = 0.0f;
  // Out-of-range levels are pulled to the nearest limit, not refused.
  mixer.SetFloat("MusicVolume", -200.0f);
  mixer.GetFloat("MusicVolume", level);
  EXPECT_EQ(level, engine::kSilenceDecibels);
  mixer.SetFloat("MusicVolume", 50.0f);
  mixer.GetFloat("MusicVolume", level);
  EXPECT_EQ(level, engine::kMaxDecibels);
}

TEST(AudioMixerTest, UnknownNamesAreRefusedAndChangeNothing) {
  AudioMixer mixer;
  EXPECT_FALSE(mixer.SetFloat("MasterVolume", -5.0f));
  EXPECT_FALSE(mixer.SetFloat("soundsvolume", -5.0f));
  // A marker value: a failed read must leave the caller's variable as it was.
  float level = 7.0f;
  EXPECT_FALSE(mixer.GetFloat("MasterVolume", level));
  EXPECT_EQ(level, 7.0f);
  EXPECT_EQ(mixer.GroupGain("Sounds"), 1.0f);
}

TEST(AudioMixerTest, GroupGainIsTheLinearLevelOfTheGroupsParameter) {
  AudioMixer mixer;
  mixer.SetFloat("UIVolume", -20.0f);
  mixer.SetFloat("SoundsVolume", -80.0f);
  EXPECT_FLOAT_EQ(mixer.GroupGain(AudioMixer::kUIGroup), 0.1f);
  EXPECT_EQ(mixer.GroupGain(AudioMixer::kSoundsGroup), 0.0f);
  EXPECT_EQ(mixer.GroupGain(AudioMixer::kMusicGroup), 1.0f);
  EXPECT_EQ(mixer.GroupGain(""), 1.0f);
}

TEST(AudioLevelsTest, DecibelsAndLinearGainConvertBothWays) {
  struct Case {
    float decibels;
    float linear;
  };
  // The gain is 10^(dB / 20), so -20 dB gives 0.1. The tolerance scales with the gain, otherwise
  // the 0.001 row could pass with a result of 0.
  for (const Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{20, 10}, Case{-60, 0.001f}}) {
    SCOPED_TRACE(c.decibels);
    EXPECT_NEAR(engine::DecibelToLinear(c.decibels), c.linear, c.linear * 1e-4f);
    EXPECT_NEAR(engine::LinearToDecibel(c.linear), c.decibels, 1e-3f);
  }
  // The formula alone would give 0.0001 here; the bottom of the range is cut to true silence.
  EXPECT_EQ(engine::DecibelToLinear(-80.0f), 0.0f);
  EXPECT_EQ(engine::DecibelToLinear(-120.0f), 0.0f);
  EXPECT_EQ(engine::LinearToDecibel(0.0f), engine::kSilenceDecibels);
  EXPECT_EQ(engine::LinearToDecibel(1e-7f), engine::kSilenceDecibels);
}

}  // namespace
