/*
 * Turns a part's text into timed steps: the text is split at whitespace, and each token either
 * checks a bar line or adds a step at the running beat count. Two things carry over between
 * tokens, the current note length and the beat where the open bar began. The helpers reject a bad
 * name or length with std::invalid_argument, which Parse catches and throws again with the step's
 * number and text.
 */
#include "engine/audio/MusicPattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Beat counts are sums of powers of two (and their halves, dotted), so a little slack
// is plenty to tell a full bar from a short one.
constexpr double kSlack = 1e-9;

// The views point into `text`, so they hold only as long as its characters do. A run of blanks and
// line breaks counts as one gap.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t begin = text.find_first_not_of(" \t\r\n", at);
    if (begin == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", begin);
    if (end == std::string_view::npos) end = text.size();
    tokens.push_back(text.substr(begin, end - begin));
    at = end;
  }
  return tokens;
}

/// Beats of a length written "N" or "N." (a 1/N note, dotted).
double LengthBeats(std::string_view written) {
  const bool dotted = !written.empty() && written.back() == '.';
  if (dotted) written.remove_suffix(1);
  int denominator = 0;
  const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), denominator);
  constexpr std::array kAllowed{1, 2, 4, 8, 16, 32};
  const bool allowed = std::find(kAllowed.begin(), kAllowed.end(), denominator) != kAllowed.end();
  // The number must fill the whole text, so "8x" fails, and so does an empty length.
  if (error != std::errc() || end != written.data() + written.size() || !allowed)
    throw std::invalid_argument("a length is /1, /2, /4, /8, /16 or /32, optionally dotted");
  // A whole note is four beats: "8" gives 0.5 and "4." gives 1.5.
  return 4.0 / denominator * (dotted ? 1.5 : 1.0);
}

}  // namespace

double MusicPattern::NoteFrequency(std::string_view name) {
  // Semitones of each letter above C.
  constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const auto bad = [&] { return std::invalid_argument(fmt::format("\"{}\" is not a note name", name)); };
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw bad();
  int semitone = kLetters[static_cast<std::size_t>(name[0] - 'A')];
  std::size_t at = 1;
  // An accidental moves the pitch but not the octave number: "Cb4" lands ten semitones below A4,
  // the same pitch as "B3".
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) semitone += name[at++] == '#' ? 1 : -1;
  int octave = 0;
  const char* first = name.data() + at;
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, octave);
  if (first == last || error != std::errc() || end != last || octave < -1 || octave > 9) throw bad();
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::exp2(fromA4 / 12.0);
}

MusicPattern MusicPattern::Parse(std::string_view text, int beatsPerBar) {
  MusicPattern pattern;
  double length = 1.0;
  double barStart = 0.0;
  int token = 0;
  bool anyStep = false;
  for (std::string_view written : Tokens(text)) {
    ++token;
    try {
      if (written == "|") {
        const double inBar = pattern._beats - barStart;
        // With four beats a bar, "C4/2 E4/4 G4 |" passes as 2 + 1 + 1. The last bar is checked
        // only if a bar line closes it.
        if (std::abs(inBar - beatsPerBar) > kSlack)
          throw std::invalid_argument(fmt::format("the bar holds {} beats, not {}", inBar, beatsPerBar));
        barStart = pattern._beats;
        continue;
      }
      std::string_view pitches = written;
      if (const std::size_t slash = written.find('/'); slash != std::string_view::npos) {
        // A rest's length is kept for later steps too.
        length = LengthBeats(written.substr(slash + 1));
        pitches = written.substr(0, slash);
      }
      PatternStep step{pattern._beats, length, {}};
      if (pitches != "-") {
        std::size_t at = 0;
        // The `<=` passes an empty name on to NoteFrequency, so "C4+" and a bare "/8" are
        // rejected.
        while (at <= pitches.size()) {
          std::size_t plus = pitches.find('+', at);
          if (plus == std::string_view::npos) plus = pitches.size();
          step.pitches.push_back(NoteFrequency(pitches.substr(at, plus - at)));
          at = plus + 1;
        }
      }
      pattern._beats += length;
      anyStep = true;
      // A rest has already moved the beat count on, so the next note still starts at the right
      // time.
      if (!step.pitches.empty()) pattern._notes.push_back(std::move(step));
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(fmt::format("step {} \"{}\": {}", token, written, error.what()));
    }
  }
  if (!anyStep) throw std::invalid_argument("an empty pattern: it needs at least one note or rest");
  return pattern;
}

}  // namespace engine
