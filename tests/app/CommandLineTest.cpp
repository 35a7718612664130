/*
 * Runs the game's program as a child process and judges it by its exit code, its text and the
 * files it leaves behind. Every run goes through RunGame; the script tests first let Script write
 * the steps to a file and build the options that play them. Each test gets its own temporary
 * folder, made before it and removed after it, so scripts, saves and pictures do not carry over.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

/// Runs the game's program with `arguments`, standard error folded into the output.
ProgramRun RunGame(const std::string& arguments) {
  ProgramRun run;
  // The shell splits the arguments, so a path among them needs its own quotes, as Script gives it.
  const std::string command = std::string("'") + REEFBAR_EXECUTABLE + "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.output += buffer.data();
  // Closing waits for the program to end, so the output is drained first: a program blocked on a
  // full pipe would never finish.
  const int status = ::pclose(pipe);
  // Without a normal exit there is no code to read, and −1 stands for that as it does for a pipe
  // that could not be opened.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep folders apart when several test processes run at the
    // same time.
    _folder = std::filesystem::temp_directory_path() /
              ("reefbar-cli-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_folder);
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }
  /// A script file in the test's folder; returns the arguments that play it headless.
  std::string Script(const std::string& steps) {
    // The unnamed stream is closed at the end of this statement, so the steps are on disk before
    // the program starts.
    std::ofstream(_folder / "steps.txt") << steps;
    return "--headless --save-dir '" + (_folder / "saves").string() + "' --input-script '" +
           (_folder / "steps.txt").string() + "'";
  }
  std::filesystem::path _folder;
};

TEST_F(CommandLineTest, BadValuesAreRefusedInPlainWords) {
  struct Case {
    const char* arguments;
    const char* says;
  };
  for (const Case& bad : {Case{"--seconds -1", "--seconds: must be 0 or more, not -1"},
                          Case{"--at -0.5", "--at: must be 0 or more"}, Case{"--frames -3", "must be 0 or more"},
                          Case{"--seconds nan", "expected a number"},
                          Case{"--headless --window-capture shot.png", "--headless excludes --window-capture"}}) {
    const ProgramRun run = RunGame(bad.arguments);
    EXPECT_NE(run.exitCode, 0) << bad.arguments;
    // A crash would also give a code other than 0; the wording shows that the value itself was
    // refused.
    EXPECT_NE(run.output.find(bad.says), std::string::npos) << bad.arguments << "\n" << run.output;
    // No range bound of 309 digits.
    EXPECT_EQ(run.output.find("17976931348623157"), std::string::npos) << run.output;
  }
}

TEST_F(CommandLineTest, VersionAndHelpSayWhatTheProgramIsAndOpens) {
  const ProgramRun version = RunGame("--version");
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(version.output.rfind("Reef Bar ", 0), 0u) << version.output;
  const ProgramRun help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("opens the game in a window at its loading scene"), std::string::npos);
  EXPECT_NE(help.output.find("~/.local/share/reefbar"), std::string::npos);
}

TEST_F(CommandLineTest, AScriptStepThatCannotBeDoneEndsWithCodeThreeNamingItsLine) {
  const ProgramRun run = RunGame(Script("# the privacy note comes first\nwait 0.3\ntap \"No such button\"\nquit\n"));
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("line 3: no visible, interactable element shows \"No such button\""), std::string::npos)
      << run.output;
}

TEST_F(CommandLineTest, AScriptPlaysToItsEndAndPhotographs) {
  const std::filesystem::path shot = _folder / "consent.png";
  // If quit did not end the run, the wait behind it would hold the test up for a long time.
  const ProgramRun good = RunGame(Script("wait 0.3\nshot " + shot.string() + "\ntap \"Accept\"\nwait 1\nquit\nwait 100\n"));
  EXPECT_EQ(good.exitCode, 0) << good.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_NE(good.output.find("scene loaded: 2 Dive"), std::string::npos) << good.output;
}

}  // namespace
