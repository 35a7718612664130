/*
 * Checks the text notation for music: note names to pitches, steps to timed notes in beats, and
 * the messages for malformed text. Parsing walks the steps from left to right, carrying the last
 * length along and checking the beats at each bar line. A fault is thrown as an exception that
 * names the step.
 */
#include "engine/audio/MusicPattern.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using engine::MusicPattern;

// Returns the message as text so that success and failure compare the same way. Another type of
// exception would pass through and fail the test.
std::string ErrorOf(const char* text, int beatsPerBar = 4) {
  try {
    MusicPattern::Parse(text, beatsPerBar);
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "no error";
}

TEST(MusicPatternTest, NoteNamesGiveEqualTemperedPitches) {
  // The octave number belongs to the letter, before the accidental is applied: Cb4 is a semitone
  // below C4 and so equals B3, not B4.
  const struct {
    const char* name;
    double hertz;
  } cases[] = {
      {"A4", 440.0}, {"A3", 220.0}, {"C4", 261.626}, {"C#4", 277.183}, {"Db4", 277.183},
      {"B3", 246.942}, {"Cb4", 246.942}, {"E2", 82.407}, {"C-1", 8.176}, {"G9", 12543.854},
  };
  for (const auto& c : cases) EXPECT_NEAR(MusicPattern::NoteFrequency(c.name), c.hertz, 0.001) << c.name;
}

TEST(MusicPatternTest, StepsKeepTheLengthBeforeAndRestsTakeTimeWithoutANote) {
  // The steps last 1, 0.5, 0.5, 1.5 and 0.5 beats, which fills the bar of 4; then 2 and 2. G4
  // takes over the eighth from E4, and the dotted quarter rest moves the chord to beat 3.5.
  const MusicPattern pattern = MusicPattern::Parse("C4 E4/8 G4 -/4. C5+E5/8 | A4/2 -", 4);
  const struct {
    double start;
    double length;
    std::size_t pitches;
  } expected[] = {{0.0, 1.0, 1}, {1.0, 0.5, 1}, {1.5, 0.5, 1}, {3.5, 0.5, 2}, {4.0, 2.0, 1}};
  ASSERT_EQ(pattern.Notes().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_DOUBLE_EQ(pattern.Notes()[i].start, expected[i].start) << i;
    EXPECT_DOUBLE_EQ(pattern.Notes()[i].length, expected[i].length) << i;
    EXPECT_EQ(pattern.Notes()[i].pitches.size(), expected[i].pitches) << i;
  }
  EXPECT_DOUBLE_EQ(pattern.Beats(), 8.0) << "the trailing half rest counts";
}

TEST(MusicPatternTest, BadStepsAreNamedWithTheProblem) {
  // Bar lines count as steps, so "C4/1 D4 |" fails at step 3: D4 keeps the whole note's length,
  // making 8 beats.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"C4 H4", "step 2 \"H4\": \"H4\" is not a note name"},
      {"C4 c4", "step 2 \"c4\": \"c4\" is not a note name"},
      {"C", "step 1 \"C\": \"C\" is not a note name"},
      {"C#10", "step 1 \"C#10\": \"C#10\" is not a note name"},
      {"C4+", "step 1 \"C4+\": \"\" is not a note name"},
      {"C4/3", "step 1 \"C4/3\": a length is /1, /2, /4, /8, /16 or /32, optionally dotted"},
      {"C4/", "step 1 \"C4/\": a length is /1, /2, /4, /8, /16 or /32, optionally dotted"},
      {"C4/1 D4 |", "step 3 \"|\": the bar holds 8 beats, not 4"},
      {"C4 D4 E4 | F4", "step 4 \"|\": the bar holds 3 beats, not 4"},
      {"", "an empty pattern: it needs at least one note or rest"},
      {"  | ", "step 1 \"|\": the bar holds 0 beats, not 4"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
  // The same three beats are refused in a bar of four, as in the case above.
  EXPECT_EQ(ErrorOf("C4 D4 E4 |", 3), "no error") << "a waltz bar";
}

}  // namespace
