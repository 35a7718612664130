/*
 * Runs the game unless parsing the command line yields an exit code, and turns a standard
 * exception into exit code 1.
 */
#include "app/App.h"
#include "app/CommandLine.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  app::AppSettings settings;
  if (const auto exitCode = app::ParseCommandLine(argc, argv, settings)) return *exitCode;
  try {
    app::App game(settings, argv[0]);
    return game.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Reef Bar stopped: %s\n", error.what());
    return 1;
  }
}
