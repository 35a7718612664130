/*
 * Declares the program's options with CLI11, each bound straight to a field of the settings, so a
 * field keeps its default when its option is absent. Parsing converts and checks the values, and a
 * refused one ends in an exit code for the caller. The window size is the exception: it arrives as
 * one string, is checked during parsing and is split into two fields only after parsing has
 * succeeded.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <string>

namespace app {
namespace {

/// A count or a time that cannot be negative. CLI11's own range check would print its
/// upper bound, the largest double, in all 309 digits.
std::string NotNegative(const std::string& value) {
  double number = 0.0;
  std::size_t used = 0;
  try {
    // Throws when the text has no leading number, and also when the number does not fit a double,
    // such as 1e999.
    number = std::stod(value, &used);
  } catch (const std::exception&) {
    return "expected a number, not " + value;
  }
  // stod stops at the first character it cannot use, so "12s" gives 12 with 2 of 3 characters
  // used. It also accepts "inf" and "nan"; nan would slip past the comparison below.
  if (used != value.size() || !std::isfinite(number)) return "expected a number, not " + value;
  if (number < 0.0) return "must be 0 or more, not " + value;
  // An empty string tells CLI11 that the value passed.
  return {};
}

constexpr const char* kFooter =
    "With no options Reef Bar opens the game in a window at its loading scene: on the first\n"
    "start the privacy note, then the first dive; later the boat. Saves go to\n"
    "$XDG_DATA_HOME/reefbar (by default ~/.local/share/reefbar) unless --save-dir names\n"
    "another folder; the log goes to standard error and, with --log-file, to a file.\n";

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, AppSettings& settings) {
  CLI::App cli{"Reef Bar: dive by day, run the sushi bar by evening."};
  cli.footer(kFooter);
  cli.set_version_flag("--version", std::string("Reef Bar ") + REEFBAR_VERSION);
  const CLI::Validator notNegative(NotNegative, "NONNEGATIVE");
  auto* headless = cli.add_flag("--headless", settings.headless, "Run without a window");
  cli.add_option("--screenshot", settings.screenshot, "Write the frame at --at seconds to this PNG file");
  cli.add_option("--at", settings.screenshotAt, "Game time in seconds of the --screenshot frame")
      ->check(notNegative);
  auto* seconds = cli.add_option("--seconds", settings.seconds, "Run this many seconds, then exit")
                      ->check(notNegative);
  cli.add_option("--frames", settings.frames, "Run this many frames, then exit")
      ->check(notNegative)
      ->excludes(seconds);
  cli.add_option("--seed", settings.seed, "Seed of the game's random numbers");
  cli.add_option("--save-dir", settings.saveDir, "Folder of the saves")->capture_default_str();
  cli.add_option("--data-dir", settings.dataDir, "Folder of the designer data (found automatically)");
  cli.add_option("--fps", settings.fps, "Target frame rate")->check(CLI::IsMember({30, 60, 120, 240}));
  std::string window;
  cli.add_option("--window", window, "Window size in points, WxH (default 540x960)")
      ->check([](const std::string& value) -> std::string {
        int width = 0;
        int height = 0;
        char separator = 0;
        std::size_t used = 0;
        try {
          // For "540x960" this reads 540 and sets `used` to 3, the index of the separator; the
          // height is read from index 4.
          width = std::stoi(value, &used);
          if (used >= value.size()) return "expected WxH, e.g. 540x960";
          separator = value[used];
          height = std::stoi(value.substr(used + 1));
        } catch (const std::exception&) {
          return "expected WxH, e.g. 540x960";
        }
        if ((separator != 'x' && separator != 'X') || width < 64 || height < 64 || width > 8192 || height > 8192)
          return "expected WxH with sides from 64 to 8192, e.g. 540x960";
        return {};
      });
  cli.add_flag("--gallery", settings.gallery, "Open the developer gallery of sprites and UI elements");
  cli.add_flag("--screens", settings.screens, "Open the developer scene of the wallet and upgrade screens");
  cli.add_flag("--unknown-phrases", settings.writeUnknownPhrases,
               "Log the texts missing from the translation table as an XML skeleton at quit");
  cli.add_option("--window-capture", settings.windowCapture,
                 "Debug: write the window's own frame at --at seconds to this PNG file, then exit")
      ->excludes(headless);
  cli.add_option("--log-file", settings.logFile, "Also append the log to this file");
  cli.add_option("--input-script", settings.inputScript,
                 "Play the steps of this file (wait, tap, hold, drag, key, shot, quit), with or without --headless")
      ->check(CLI::ExistingFile);
  // Help and version requests leave parse() as exceptions too. exit() prints the text or the error
  // and returns the process code, 0 for those two.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }
  // Empty means the option was not given, so the default size stays. Otherwise the check above has
  // already read both numbers, so these conversions do not throw.
  if (!window.empty()) {
    const std::size_t split = window.find_first_of("xX");
    settings.windowWidth = std::stoi(window.substr(0, split));
    settings.windowHeight = std::stoi(window.substr(split + 1));
  }
  return std::nullopt;
}

}  // namespace app
