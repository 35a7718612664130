/*
 * Turns the script's text into a list of typed steps, then plays them through an InputPlayback.
 * Parse cuts each line into words, drops comments and has ParseLine check the verb, the argument
 * count, the numbers and the key names, so a malformed line throws before any step runs. Run
 * relies on those checks when it indexes `numbers` and looks up keys. Elements are searched for
 * only when their step is reached, because they depend on what the game shows at that moment.
 */
#include "scenes/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace game {
namespace {

using Kind = InputScript::Step::Kind;

/// Splits a line into words; a double-quoted word may hold blanks ("\"" and "\\" escape).
std::vector<std::string> Words(std::string_view line, int number, std::vector<bool>& quoted) {
  // `quoted` must come in empty: it gets one entry per word, so quoted[i] belongs to words[i].
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    // The cast matters for bytes above 127, as in UTF-8 text: a negative char is undefined
    // behaviour in isspace. The '\r' of a Windows line end counts as a blank too.
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // A backslash takes the next character as it stands, whatever it is, so \n gives a plain
        // n. As the last character of the line it is an ordinary character.
        if (line[i] == '\\' && i + 1 < line.size()) {
          word += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          closed = true;
          break;
        } else {
          word += line[i++];
        }
      }
      if (!closed) throw InputScriptError(number, "a quoted text is not closed");
      quoted.push_back(true);
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
      quoted.push_back(false);
    }
    words.push_back(std::move(word));
  }
  return words;
}

// The whole word must be a number: "2s" fails because parsing stops before the s. from_chars
// ignores the locale and accepts "inf" and "nan", which isfinite then refuses.
double Number(const std::string& word, int line, bool nonNegative) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    throw InputScriptError(line, "\"" + word + "\" is not a number");
  if (nonNegative && value < 0) throw InputScriptError(line, "\"" + word + "\" must not be negative");
  return value;
}

InputScript::Step ParseLine(const std::vector<std::string>& words, const std::vector<bool>& quoted, int line) {
  InputScript::Step step;
  step.line = line;
  // Parse skips lines without words, so words[0] exists. `args` leaves the verb out.
  const std::string& verb = words[0];
  const std::size_t args = words.size() - 1;
  auto expect = [&](std::size_t count, const char* usage) {
    if (args != count) throw InputScriptError(line, std::string("expected ") + usage);
  };
  if (verb == "wait") {
    expect(1, "wait SECONDS");
    step.kind = Kind::Wait;
    step.numbers = {Number(words[1], line, true)};
  } else if (verb == "tap" && args == 1 && quoted[1]) {
    // The quotes decide the form: tap "5" looks for an element showing 5, while tap 5 falls to the
    // next branch and fails for want of a second coordinate.
    step.kind = Kind::TapText;
    step.text = words[1];
  } else if (verb == "tap") {
    expect(2, "tap X Y or tap \"TEXT\"");
    step.kind = Kind::TapPoint;
    step.numbers = {Number(words[1], line, false), Number(words[2], line, false)};
  } else if (verb == "hold") {
    if (args != 2 || !quoted[1]) throw InputScriptError(line, "expected hold \"TEXT\" SECONDS");
    step.kind = Kind::HoldText;
    step.text = words[1];
    step.numbers = {Number(words[2], line, true)};
  } else if (verb == "drag") {
    expect(5, "drag X1 Y1 X2 Y2 SECONDS");
    step.kind = Kind::Drag;
    // The order X1 Y1 X2 Y2 SECONDS is what Run reads back as point(0), point(2) and numbers[4].
    // Coordinates may be negative, the duration may not.
    for (std::size_t i = 1; i <= 4; ++i) step.numbers.push_back(Number(words[i], line, false));
    step.numbers.push_back(Number(words[5], line, true));
  } else if (verb == "key") {
    expect(2, "key down|up|press NAME");
    if (words[1] == "down") step.kind = Kind::KeyDown;
    else if (words[1] == "up") step.kind = Kind::KeyUp;
    else if (words[1] == "press") step.kind = Kind::KeyPress;
    else throw InputScriptError(line, "expected key down, key up or key press");
    // Checked here so that Run can dereference KeyNamed's result without testing it.
    if (!InputPlayback::KeyNamed(words[2])) throw InputScriptError(line, "the game has no key \"" + words[2] + "\"");
    step.text = words[2];
  } else if (verb == "shot") {
    expect(1, "shot FILE.png");
    step.kind = Kind::Shot;
    step.text = words[1];
  } else if (verb == "quit") {
    expect(0, "quit");
    step.kind = Kind::Quit;
  } else {
    throw InputScriptError(line, "unknown step \"" + verb + "\"");
  }
  return step;
}

engine::GameObject& Element(const InputScript::Step& step) {
  // There is one search and no retry, so a script needs a `wait` before an element that appears
  // later.
  engine::GameObject* element = InputPlayback::FindByText(step.text);
  if (!element) throw InputScriptError(step.line, "no visible, interactable element shows \"" + step.text + "\"");
  return *element;
}

}  // namespace

InputScript InputScript::Parse(const std::string& source) {
  InputScript script;
  std::istringstream lines(source);
  std::string text;
  int number = 0;
  while (std::getline(lines, text)) {
    // Blank and comment lines count too, so the number in an error matches the line in the script.
    ++number;
    std::vector<bool> quoted;
    std::vector<std::string> words = Words(text, number, quoted);
    // A '#' outside quotes starts a comment.
    for (std::size_t i = 0; i < words.size(); ++i)
      if (!quoted[i] && !words[i].empty() && words[i][0] == '#') {
        // Only a word that begins with '#' starts a comment: `tap 10 20 # go` keeps three words,
        // and `shot a#1.png` keeps its file name. Both lists are cut together to stay in step.
        words.resize(i);
        quoted.resize(i);
        break;
      }
    if (words.empty()) continue;
    script._steps.push_back(ParseLine(words, quoted, number));
  }
  return script;
}

bool InputScript::Run(InputPlayback& player, const ShotWriter& shot) const {
  for (const Step& step : _steps) {
    // Reads the pair at i and i + 1. Converting while the step runs means the screen size of that
    // moment is used.
    const auto point = [&](std::size_t i) {
      return InputPlayback::LayoutToScreen({static_cast<float>(step.numbers[i]), static_cast<float>(step.numbers[i + 1])});
    };
    switch (step.kind) {
      case Kind::Wait: player.Wait(step.numbers[0]); break;
      case Kind::TapPoint: player.Tap(point(0)); break;
      case Kind::TapText: player.TapObject(Element(step)); break;
      case Kind::HoldText: player.Hold(Element(step), step.numbers[0]); break;
      case Kind::Drag: player.Drag(point(0), point(2), step.numbers[4]); break;
      case Kind::KeyDown: player.KeyDown(*InputPlayback::KeyNamed(step.text)); break;
      case Kind::KeyUp: player.KeyUp(*InputPlayback::KeyNamed(step.text)); break;
      case Kind::KeyPress: player.KeyPress(*InputPlayback::KeyNamed(step.text)); break;
      case Kind::Shot:
        // An empty ShotWriter counts as a failed screenshot, so a script with `shot` needs a
        // writer.
        if (!shot || !shot(step.text)) throw InputScriptError(step.line, "the screenshot " + step.text + " could not be written");
        break;
      case Kind::Quit: return false;
    }
  }
  return true;
}

}  // namespace game
