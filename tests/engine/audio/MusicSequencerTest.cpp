/*
 * Checks the samples that a track is rendered to. Each test builds a small track with one sine
 * voice, renders the loop and measures the loudest sample within stretches of time. The windows
 * are chosen from the note's start and its envelope, so they show when a note sounds, how loud it
 * is and where its tail goes.
 */
#include "engine/audio/MusicSequencer.h"

#include "engine/audio/SoundSynthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using engine::MusicSequencer;
using engine::MusicTrack;

constexpr int kRate = engine::SoundSynthesiser::kSampleRate;

/// A one-voice track of `seconds` with a sine voice ringing `decay` seconds per note.
MusicTrack Track(double seconds, float decay, std::vector<engine::MusicNote> notes) {
  engine::VoiceLayer layer;
  layer.sound.wave = engine::Waveform::Sine;
  layer.sound.attack = 0.005f;
  layer.sound.decay = decay;
  MusicTrack track;
  track.voices.push_back(engine::MusicVoice{{layer}, false});
  track.notes = std::move(notes);
  track.length = seconds;
  track.bars = 1;
  return track;
}

// Covers the samples from the first time up to, but not including, the second. The end must lie
// within the buffer, as nothing checks the index.
int Peak(const std::vector<std::int16_t>& pcm, double from, double to) {
  int peak = 0;
  for (auto i = static_cast<std::size_t>(from * kRate); i < static_cast<std::size_t>(to * kRate); ++i)
    peak = std::max(peak, std::abs(int{pcm[i]}));
  return peak;
}

TEST(MusicSequencerTest, NotesSoundAtTheirTimesAndTheLoopPeaksAtItsLevel) {
  const MusicTrack track = Track(2.0, 0.2f, {{0, 0.5, 0.25, 440.0, 1.0f}, {0, 1.0, 0.25, 440.0, 0.5f}});
  const auto pcm = MusicSequencer::Render(track);
  ASSERT_EQ(pcm.size(), 2u * kRate);
  EXPECT_EQ(Peak(pcm, 0.0, 0.5), 0) << "silent before the first note";
  // The note starts at 0.5 s and rings for 0.005 + 0.2 s, so it is over at 0.705 s, inside the
  // window.
  EXPECT_EQ(Peak(pcm, 0.5, 0.72), std::lround(MusicSequencer::kPeak * 32767)) << "the loudest note sets the level";
  EXPECT_NEAR(Peak(pcm, 1.0, 1.22), MusicSequencer::kPeak * 32767 / 2, 2) << "a part at half volume";
  EXPECT_EQ(Peak(pcm, 1.25, 2.0), 0) << "silent once the notes have rung out";
}

TEST(MusicSequencerTest, WhatRingsPastTheEndComesRoundAtTheTopSoTheLoopJoinsWithoutAClick) {
  // The note starts at 1.8 s and rings for 1.005 s, up to 2.805 s. In a loop of 2 s the tail wraps
  // round and ends at 0.805 s, hence the silence checked from 0.85 s.
  const MusicTrack track = Track(2.0, 1.0f, {{0, 1.8, 0.2, 220.0, 1.0f}});
  const auto pcm = MusicSequencer::Render(track);
  EXPECT_GT(Peak(pcm, 0.0, 0.2), 1000) << "the tail of the last note sounds at the top";
  EXPECT_EQ(Peak(pcm, 0.85, 1.8), 0);
  int largestStep = 0;
  // The samples are widened to int before the subtraction, so the difference of two 16-bit values
  // cannot overflow.
  for (std::size_t i = 1; i < pcm.size(); ++i) largestStep = std::max(largestStep, std::abs(pcm[i] - pcm[i - 1]));
  EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep) << "the join is no bigger a step than any other";
}

TEST(MusicSequencerTest, AnEmptyTrackRendersSilence) {
  // No length means no samples, even though the track holds a note.
  EXPECT_TRUE(MusicSequencer::Render(Track(0.0, 0.1f, {{0, 0.0, 0.1, 440.0, 1.0f}})).empty());
  const auto pcm = MusicSequencer::Render(Track(1.0, 0.1f, {}));
  EXPECT_EQ(pcm.size(), std::size_t{kRate});
  // The loudest sample is 0 here, so there is nothing to scale up to the usual level.
  EXPECT_EQ(Peak(pcm, 0.0, 1.0), 0) << "no note is not raised to the peak";
}

}  // namespace
