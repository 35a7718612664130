/*
 * Parses replay scripts from text and checks the steps, or the error, that come out. One test
 * feeds a script using every form of step and reads back kind, text, numbers and line. The other
 * feeds one bad line at a time and expects an InputScriptError carrying the line number and a
 * telling message.
 */
#include "scenes/InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::InputScript;
using Kind = InputScript::Step::Kind;

TEST(InputScriptTest, ReadsEveryStepSkippingCommentsAndBlankLines) {
  const InputScript script = InputScript::Parse(
      "# a replay\n"
      "\n"
      "wait 1.5\n"
      "tap 270 480   # the middle of the window\n"
      "tap \"To the bar\"\n"
      "hold \"Say \\\"hi\\\" # not a comment\" 2\n"
      "drag 10 20 30 40 0.5\n"
      "key down Up\n"
      "key up Up\n"
      "key press Escape\n"
      "shot out.png\n"
      "quit\n");
  const auto& steps = script.steps();
  // Twelve lines go in and ten steps come out, as the comment line and the blank line give none.
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0].kind, Kind::Wait);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].kind, Kind::TapPoint);
  EXPECT_EQ(steps[1].numbers, (std::vector<double>{270, 480}));
  EXPECT_EQ(steps[2].kind, Kind::TapText);
  EXPECT_EQ(steps[2].text, "To the bar");
  EXPECT_EQ(steps[3].kind, Kind::HoldText);
  // Inside quotes an escaped quote becomes a plain one, and a hash is text instead of the start of
  // a comment.
  EXPECT_EQ(steps[3].text, "Say \"hi\" # not a comment");
  EXPECT_EQ(steps[3].numbers, (std::vector<double>{2}));
  EXPECT_EQ(steps[4].numbers, (std::vector<double>{10, 20, 30, 40, 0.5}));
  EXPECT_EQ(steps[5].kind, Kind::KeyDown);
  EXPECT_EQ(steps[6].kind, Kind::KeyUp);
  EXPECT_EQ(steps[7].kind, Kind::KeyPress);
  EXPECT_EQ(steps[8].text, "out.png");
  EXPECT_EQ(steps[9].kind, Kind::Quit);
}

TEST(InputScriptTest, ABadLineIsNamedByItsNumber) {
  struct Case {
    const char* line;
    const char* says;
  };
  for (const Case& bad : {Case{"jump 3", "unknown step \"jump\""}, Case{"wait", "expected wait SECONDS"},
                          Case{"wait -1", "must not be negative"}, Case{"wait soon", "is not a number"},
                          Case{"wait nan", "is not a number"}, Case{"tap 10", "expected tap X Y"},
                          Case{"tap \"Dive", "not closed"}, Case{"hold Dive 2", "expected hold \"TEXT\" SECONDS"},
                          Case{"key press Banana", "no key \"Banana\""}, Case{"key tap Up", "key down, key up"},
                          Case{"drag 1 2 3 4", "expected drag"}, Case{"quit now", "expected quit"}}) {
    try {
      // Two good lines come first, so a reported line of 3 shows that comments are counted as well
      // as steps.
      InputScript::Parse(std::string("wait 1\n# fine so far\n") + bad.line + "\n");
      // Reached only when Parse returns without throwing. The failure does not end the test, so
      // the remaining cases still run.
      ADD_FAILURE() << bad.line << " was accepted";
    } catch (const game::InputScriptError& error) {
      EXPECT_EQ(error.Line(), 3) << bad.line;
      EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos) << error.what();
    }
  }
}

}  // namespace
