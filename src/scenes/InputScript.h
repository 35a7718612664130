#pragma once

#include "scenes/InputPlayback.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

/// A script line that cannot be parsed or done; what() names the line.
class InputScriptError : public std::runtime_error {
 public:
  InputScriptError(int line, const std::string& problem)
      : std::runtime_error("line " + std::to_string(line) + ": " + problem), _line(line) {}
  int Line() const { return _line; }

 private:
  int _line;
};

/// A text file of player steps, one per line, '#' starting a comment:
/// `wait SECONDS` (game time), `tap X Y` (points of the 540x960 window layout, origin
/// top-left), `tap "TEXT"` (the top-most visible, interactable element showing exactly
/// TEXT), `hold "TEXT" SECONDS`, `drag X1 Y1 X2 Y2 SECONDS`, `key down|up|press NAME`
/// (SDL key names), `shot FILE.png`, `quit`.
class InputScript {
 public:
  struct Step {
    enum class Kind { Wait, TapPoint, TapText, HoldText, Drag, KeyDown, KeyUp, KeyPress, Shot, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;  // the element's text, the key name or the screenshot file
    std::vector<double> numbers;
  };

  /// Parses the whole script; throws InputScriptError at the first bad line.
  static InputScript Parse(const std::string& source);

  /// Writes a screenshot of the current frame; false when it could not.
  using ShotWriter = std::function<bool(const std::string& file)>;

  /// Runs the steps in order. Returns false when a `quit` step ended the run early.
  /// Throws InputScriptError for a step that cannot be done (no element shows the
  /// text, a screenshot that cannot be written).
  bool Run(InputPlayback& player, const ShotWriter& shot) const;

  const std::vector<Step>& steps() const { return _steps; }

 private:
  std::vector<Step> _steps;
};

}  // namespace game
