#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// What the command line asked for.
struct AppSettings {
  /// No window: frames are stepped as fast as they compute.
  bool headless = false;
  /// Write the frame at `screenshotAt` seconds here as a PNG (software renderer).
  std::string screenshot;
  double screenshotAt = 0.0;
  /// Stop after this much game time, or after this many frames; neither: run until closed.
  std::optional<double> seconds;
  std::optional<int> frames;
  std::uint64_t seed = 1;
  /// Where the saves live; handed to the persistence layer. Empty: its default.
  std::string saveDir;
  /// The designer data folder. Empty: found next to the executable or in the source tree.
  std::string dataDir;
  /// 30, 60, 120 or 240; unset: the quality settings (the display's rate by default).
  std::optional<int> fps;
  int windowWidth = 540;
  int windowHeight = 960;
  bool gallery = false;
  /// Open the developer scene of the wallet and upgrade screens instead.
  bool screens = false;
  /// Log the translation keys the table lacks, as an XML skeleton, when the game quits.
  bool writeUnknownPhrases = false;
  /// Debug: write the window's own frame at `screenshotAt` seconds (checks the real window).
  std::string windowCapture;
  /// Also append the log here.
  std::string logFile;
  /// Play the steps of this file (see game::InputScript), then exit (headless) or play on.
  std::string inputScript;
};

}  // namespace app
