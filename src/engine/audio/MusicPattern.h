#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// One sounding step of a pattern: when it starts and how long it lasts, in beats
/// (quarter notes), and the pitches sounding together, in hertz (none for a rest).
struct PatternStep {
  double start = 0.0;
  double length = 0.0;
  std::vector<double> pitches;
};

/// A part's notes written as text, one token per step, read left to right:
///   "C4/8 E4 G4 -/4 | C4+E4+G4/2."
/// A pitch is a letter A-G, an optional # or b and an octave (-1..9; A4 is 440 Hz);
/// "+" joins the pitches of a chord; "-" is a rest. "/N" sets the length to a 1/N note
/// (N one of 1, 2, 4, 8, 16, 32), a trailing "." makes it half as long again, and a
/// step without a length keeps the one before (a quarter at first). "|" marks a bar
/// line, where the bar before must be exactly full; without bar lines a step may run on
/// into the next bar.
class MusicPattern {
 public:
  /// Reads `text` in bars of `beatsPerBar` beats; throws std::invalid_argument naming
  /// the step and the problem (a bad note name or length, a bar line after an overfull
  /// or short bar, a pattern with no steps).
  static MusicPattern Parse(std::string_view text, int beatsPerBar);

  /// The steps in order, rests left out.
  const std::vector<PatternStep>& Notes() const { return _notes; }
  /// Beats from the start to the end of the last step, rests included.
  double Beats() const { return _beats; }

  /// The pitch of a note name such as "A4" or "F#2", in hertz (equal temperament); throws
  /// std::invalid_argument for anything else.
  static double NoteFrequency(std::string_view name);

 private:
  std::vector<PatternStep> _notes;
  double _beats = 0.0;
};

}  // namespace engine
