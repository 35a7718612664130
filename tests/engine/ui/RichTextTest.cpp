/*
 * Checks how ParseRichText turns marked-up text into runs of one style each, and how RunColor
 * merges a run's colour with that of the whole text. Expected runs are built with Plain and
 * Colored and compared field by field in ExpectRuns. Markup the parser does not accept has to
 * survive as visible text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::TextRun;

TextRun Plain(std::string text, float size = 1.0f) {
  TextRun run;
  run.text = std::move(text);
  run.sizeFactor = size;
  return run;
}

TextRun Colored(std::string text, Color color, float size = 1.0f) {
  TextRun run = Plain(std::move(text), size);
  run.hasColor = true;
  run.color = color;
  return run;
}

const Color kLime{30 / 255.0f, 1.0f, 0.0f, 1.0f};       // #1eff00
const Color kHtmlGreen{0.0f, 128 / 255.0f, 0.0f, 1.0f};  // "green"
const Color kRed{1, 0, 0, 1};

struct RichCase {
  const char* name;
  const char* text;
  std::vector<TextRun> runs;
};

void ExpectRuns(const std::vector<TextRun>& actual, const std::vector<TextRun>& expected) {
  // A fatal check, because the loop indexes both vectors by the actual size. It leaves only this
  // helper, so the caller goes on to its next case.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].text, expected[i].text);
    EXPECT_EQ(actual[i].hasColor, expected[i].hasColor);
    // The colour of a run without one carries no meaning, so it is not compared.
    if (expected[i].hasColor) {
      EXPECT_EQ(actual[i].color, expected[i].color);
    }
    EXPECT_FLOAT_EQ(actual[i].sizeFactor, expected[i].sizeFactor);
  }
}

TEST(RichTextTest, ParsesTheTagsTheGameWrites) {
  // Sizes multiply when nested, 0.5 * 0.5 = 0.25, while an inner colour replaces the outer one
  // until it closes. Neighbouring text of the same style has to end up in a single run: the
  // dropped closing tags in "a</color>b</size>" must not split "ab".
  const RichCase cases[] = {
      {"plain", "Salmon roll", {Plain("Salmon roll")}},
      {"empty", "", {}},
      {"hex colour", "Bag/<color=#1eff00>+2 kg</color>", {Plain("Bag/"), Colored("+2 kg", kLime)}},
      {"hex with alpha", "<color=#FF000080>x</color>", {Colored("x", Color(1, 0, 0, 128 / 255.0f))}},
      {"quoted name", "12 > <color=\"green\">15</color>", {Plain("12 > "), Colored("15", kHtmlGreen)}},
      {"unquoted name", "<color=red>a</color>b", {Colored("a", kRed), Plain("b")}},
      {"nested colours", "<color=red>a<color=#1eff00>b</color>c</color>",
       {Colored("a", kRed), Colored("b", kLime), Colored("c", kRed)}},
      {"nested sizes multiply", "<size=50%>a<size=50%>b</size></size>c",
       {Plain("a", 0.5f), Plain("b", 0.25f), Plain("c")}},
      {"closing out of order", "12<color=#FF0000><size=70%>/30</color></size>",
       {Plain("12"), Colored("/30", kRed, 0.7f)}},
      {"unknown tags stay as text", "<b>bold</b>", {Plain("<b>bold</b>")}},
      {"absolute size is not a tag we know", "<size=40>x", {Plain("<size=40>x")}},
      {"malformed colour stays as text", "<color=#12345>x", {Plain("<color=#12345>x")}},
      {"unclosed tag runs to the end", "a<color=red>b", {Plain("a"), Colored("b", kRed)}},
      {"stray closing tag is dropped", "a</color>b</size>", {Plain("ab")}},
      {"lone bracket, then a tag", "1 < 2 <<size=50%>3", {Plain("1 < 2 <"), Plain("3", 0.5f)}},
      {"bracket never closed", "a <color=red", {Plain("a <color=red")}},
      {"empty tag pair leaves no run", "<color=red></color>x", {Plain("x")}},
      {"tag names ignore case", "<COLOR=red>a</Color>", {Colored("a", kRed)}},
  };
  for (const RichCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRuns(engine::ParseRichText(c.text), c.runs);
  }
}

TEST(RichTextTest, TaggedRunsFadeWithTheText) {
  const TextRun tagged = Colored("x", Color(1, 0, 0, 0.8f));
  // The alpha is the smaller of the two, not their product: 0.8 with 0.25 gives 0.25, where
  // multiplying would give 0.2. The text's red, green and blue do not touch a tagged run, but an
  // untagged run takes the text's colour whole.
  EXPECT_EQ(engine::RunColor(tagged, Color(1, 1, 1, 0.25f)), Color(1, 0, 0, 0.25f));
  EXPECT_EQ(engine::RunColor(tagged, Color::white), Color(1, 0, 0, 0.8f));
  EXPECT_EQ(engine::RunColor(Plain("y"), Color(0, 0, 1, 0.5f)), Color(0, 0, 1, 0.5f));
}

}  // namespace
