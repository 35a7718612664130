/*
 * Loads sprite tables from JSON text and from disk, and checks both what a good table yields and
 * how a bad one is refused. Good text is loaded once, then entries are looked up by name and their
 * fields compared. Bad text must raise a DataError, whose file, path, problem and message are
 * compared separately. A load that returns where it should throw is recorded as a failure, because
 * the catch block with the other checks is then skipped and the test would otherwise pass.
 */
#include "engine/data/DataError.h"
#include "engine/media/SpriteTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SpriteDefinition;
using engine::SpriteShape;
using engine::SpriteTable;

constexpr const char* kFile = "data/sprites.json";

TEST(SpriteTableTest, ReadsEmojiAndShapes) {
  const SpriteTable table = SpriteTable::LoadFromText(R"({ "sprites": {
      "fish_tuna": { "emoji": "🐟" },
      "shark": { "emoji": "🦈", "tint": "#FF8000", "flipX": true },
      "cook": { "emoji": "👨‍🍳" },
      "dot": { "shape": "circle", "color": "#00FF00" },
      "panel": { "shape": "roundedRect", "color": "#102030" },
      "frame": { "shape": "rect", "color": "#FFFFFF" },
      "halo": { "shape": "ring", "color": "#000000" }
  } })",
                                                      kFile);
  EXPECT_EQ(table.size(), 7u);

  const SpriteDefinition* tuna = table.Find("fish_tuna");
  // Find returns a pointer that is null for a missing name, so the ASSERT ends the test before the
  // lines below dereference it.
  ASSERT_NE(tuna, nullptr);
  EXPECT_EQ(tuna->kind, SpriteDefinition::Kind::Emoji);
  EXPECT_EQ(tuna->emoji, "🐟");
  EXPECT_EQ(tuna->codePoints, std::vector<char32_t>{U'\U0001F41F'});
  // The entry gives no tint, so the colour falls back to white.
  EXPECT_TRUE(tuna->color == engine::Color::white);
  EXPECT_FALSE(tuna->flipX);

  const SpriteDefinition* shark = table.Find("shark");
  ASSERT_NE(shark, nullptr);
  // Each two-digit hex channel is divided by 255: FF gives 1, 80 is 128 and gives 128/255, 00
  // gives 0.
  EXPECT_TRUE(shark->color == engine::Color(1.0f, 128.0f / 255.0f, 0.0f));
  EXPECT_TRUE(shark->flipX);

  // Joined emoji keep every code point, the joiner included.
  EXPECT_EQ(table.Find("cook")->codePoints, (std::vector<char32_t>{0x1F468, 0x200D, 0x1F373}));

  const SpriteDefinition* dot = table.Find("dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->kind, SpriteDefinition::Kind::Shape);
  EXPECT_EQ(dot->shape, SpriteShape::Circle);
  EXPECT_TRUE(dot->color == engine::Color::green);
  EXPECT_EQ(table.Find("panel")->shape, SpriteShape::RoundedRect);
  EXPECT_EQ(table.Find("frame")->shape, SpriteShape::Rect);
  EXPECT_EQ(table.Find("halo")->shape, SpriteShape::Ring);

  // Lookup is case-sensitive, and a name that is not in the table gives null rather than an
  // exception.
  EXPECT_EQ(table.Find("Fish_Tuna"), nullptr);
}

// One malformed input. The path is the slash-separated place in the JSON and must match exactly,
// while the problem need only occur somewhere in the error's description.
struct BrokenCase {
  const char* text;
  const char* path;
  const char* problem;
};

TEST(SpriteTableTest, BrokenEntriesNameTheFileTheEntryAndTheProblem) {
  const BrokenCase cases[] = {
      {R"({ "sprites": { "shark": { "shape": "blob", "color": "#000000" } } })", "/sprites/shark/shape",
       "unknown name \"blob\""},
      {R"({ "sprites": { "x": { "emoji": "🐟", "shape": "circle", "color": "#000000" } } })", "/sprites/x",
       "exactly one of \"emoji\" and \"shape\""},
      {R"({ "sprites": { "x": { "tint": "#000000" } } })", "/sprites/x", "exactly one of \"emoji\" and \"shape\""},
      {R"({ "sprites": { "x": { "emoji": "" } } })", "/sprites/x/emoji", "empty emoji"},
      {R"({ "sprites": { "x": { "emoji": "fish" } } })", "/sprites/x/emoji", "plain text \"fish\""},
      {R"({ "sprites": { "x": { "emoji": 7 } } })", "/sprites/x/emoji", "expected a string"},
      {R"({ "sprites": { "x": { "emoji": "🐟", "tint": "#12345" } } })", "/sprites/x/tint", "\"#12345\""},
      {R"({ "sprites": { "x": { "emoji": "🐟", "flipX": "yes" } } })", "/sprites/x/flipX", "expected a boolean"},
      {R"({ "sprites": { "x": { "emoji": "🐟", "flipY": true } } })", "/sprites/x/flipY", "unknown field"},
      {R"({ "sprites": { "x": { "shape": "ring" } } })", "/sprites/x/color", "missing"},
      {R"({ "sprites": { "x": { "shape": "ring", "color": "red" } } })", "/sprites/x/color", "\"red\""},
      {R"({ "sprites": { "x": "🐟" } })", "/sprites/x", "expected an object"},
      {R"({ "sprite": {} })", "/sprites", "missing"},
      {R"({ "sprites": { "x": { "emoji": "🐟" } )", "", ""},
  };
  for (const auto& c : cases) {
    // The cases share the same assertions, so the trace puts the offending JSON into any failure
    // message.
    SCOPED_TRACE(c.text);
    try {
      SpriteTable::LoadFromText(c.text, kFile);
      ADD_FAILURE() << "loaded";
    } catch (const engine::DataError& error) {
      // The name passed beside the text comes back in the error, and what() must begin with it
      // followed by a colon and a space.
      EXPECT_EQ(error.File(), kFile);
      EXPECT_EQ(error.Path(), c.path);
      EXPECT_THAT(error.Problem(), testing::HasSubstr(c.problem));
      EXPECT_THAT(error.what(), testing::StartsWith(std::string(kFile) + ": "));
    }
  }
}

TEST(SpriteTableTest, MissingFileNamesThePath) {
  try {
    SpriteTable::Load("no/such/sprites.json");
    ADD_FAILURE() << "loaded";
  } catch (const engine::DataError& error) {
    EXPECT_EQ(error.File(), "no/such/sprites.json");
    EXPECT_THAT(error.Problem(), testing::HasSubstr("cannot be read"));
  }
}

#ifdef REEFBAR_DATA_DIR
TEST(SpriteTableTest, ShippedTableLoads) {
  const SpriteTable table = SpriteTable::Load(std::string(REEFBAR_DATA_DIR) + "/sprites.json");
  EXPECT_GT(table.size(), 0u);
}
#endif

}  // namespace
