/*
 * Feeds short JSON texts to the document and node readers and compares either the values read or
 * the full text of the error. Errors are located: they name the file, then the path to the
 * offending value, or line and column when the text does not parse. Some faults, such as duplicate
 * names, deep nesting and huge numbers, show as soon as the document is created, and others only
 * when a field is read with the wrong expectation. CheckAllRead comes last in a load, because it
 * reports members that nothing has read by then.
 */
#include "engine/data/DataNode.h"

#include "engine/data/DataTestSupport.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using engine::DataNode;
using testing::HasSubstr;
using testing::StartsWith;

enum class Tool { AirTank, Harpoon };
// The names match by exact case, and error messages list them in the order of this table.
constexpr std::array<engine::EnumName<Tool>, 2> kToolNames{{{"AirTank", Tool::AirTank}, {"Harpoon", Tool::Harpoon}}};

// One row per failing read: the document text, the read to try on its root, and the complete error
// message expected from it.
struct BrokenRead {
  const char* name;
  const char* json;
  std::function<void(const DataNode&)> read;
  const char* message;
};

// Paths give array items by index and show the root as a single slash. Inside a name, "~" is
// written as ~0 and "/" as ~1, so c~d within a/b becomes /a~1b/c~0d. Ranges include both ends and
// are checked for optional fields too when a value is present.
const BrokenRead kBrokenReads[] = {
    {"missing field", R"({"a": 1})", [](const DataNode& n) { n.Required<int>("b"); },
     "data/t.json: /b: missing required field"},
    {"string for integer", R"({"fish": [{"id": 1}, {"id": "seven"}]})",
     [](const DataNode& n) { n.Array("fish")[1].Required<int>("id"); },
     "data/t.json: /fish/1/id: expected an integer, found a string"},
    {"fraction for integer", R"({"n": 2.5})", [](const DataNode& n) { n.Required<int>("n"); },
     "data/t.json: /n: expected an integer, found the number 2.5"},
    {"integer beyond 32 bits", R"({"n": 3000000000})", [](const DataNode& n) { n.Required<int>("n"); },
     "data/t.json: /n: 3000000000 does not fit a 32-bit integer"},
    {"negative integer beyond 32 bits", R"({"n": -3000000000})", [](const DataNode& n) { n.Required<int>("n"); },
     "data/t.json: /n: -3000000000 does not fit a 32-bit integer"},
    {"integer above its range", R"({"n": 7})", [](const DataNode& n) { n.Required<int>("n", {0, 5}); },
     "data/t.json: /n: 7 is out of range 0..5"},
    {"float below its range", R"({"f": -0.5})", [](const DataNode& n) { n.Optional<float>("f", 0.0f, {0.0f, 1.0f}); },
     "data/t.json: /f: -0.5 is out of range 0..1"},
    {"number for boolean", R"({"b": 1})", [](const DataNode& n) { n.Required<bool>("b"); },
     "data/t.json: /b: expected a boolean, found the number 1"},
    {"number for string", R"({"s": 2})", [](const DataNode& n) { n.Required<std::string>("s"); },
     "data/t.json: /s: expected a string, found the number 2"},
    {"bad enum name", R"({"kind": "Harpon"})", [](const DataNode& n) { n.RequiredEnum<Tool>("kind", kToolNames); },
     R"(data/t.json: /kind: unknown name "Harpon" (expected one of AirTank, Harpoon))"},
    {"enum name in the wrong case", R"({"kind": "harpoon"})",
     [](const DataNode& n) { n.OptionalEnum<Tool>("kind", Tool::AirTank, kToolNames); },
     R"(data/t.json: /kind: unknown name "harpoon" (expected one of AirTank, Harpoon))"},
    {"root that is not an object", R"([1])", [](const DataNode& n) { n.Required<int>("a"); },
     "data/t.json: /: expected an object, found an array"},
    {"object for array", R"({"list": {}})", [](const DataNode& n) { n.Array("list"); },
     "data/t.json: /list: expected an array, found an object"},
    {"bad element of a number list", R"({"ids": [1, "x"]})", [](const DataNode& n) { n.Required<std::vector<int>>("ids"); },
     "data/t.json: /ids/1: expected an integer, found a string"},
    {"vector of the wrong length", R"({"v": [1, 2, 3]})", [](const DataNode& n) { n.Required<engine::Vector2>("v"); },
     "data/t.json: /v: expected 2 numbers, found 3"},
    {"names that need escaping in the path", R"({"a/b": {"c~d": "x"}})",
     [](const DataNode& n) { n.Child("a/b").Required<int>("c~d"); },
     "data/t.json: /a~1b/c~0d: expected an integer, found a string"},
};

TEST(DataNodeTest, BrokenReadsNameFilePathAndProblem) {
  for (const BrokenRead& c : kBrokenReads) {
    const auto doc = datatest::Doc("data/t.json", c.json);
    // ErrorOf returns the text of the error that the call raised, or "loaded" when there was none,
    // so one string comparison serves both outcomes.
    EXPECT_EQ(datatest::ErrorOf([&] { c.read(doc->Root()); }), c.message) << c.name;
  }
}

TEST(DataNodeTest, ReadsValuesAndFallsBackOnMissingOrNull) {
  const auto doc = datatest::Doc("data/t.json", R"({"n": 3.0, "f": 2, "s": "x", "null": null, "v": [1, 2, 3],
                                                    "tags": ["a", "b"], "kind": "Harpoon"})");
  const DataNode root = doc->Root();
  // 3.0 has no fraction and is accepted as an integer, while 2.5 in the table above is refused.
  EXPECT_EQ(root.Required<int>("n"), 3);
  EXPECT_EQ(root.Required<float>("f"), 2.0f);
  EXPECT_EQ(root.Optional<std::string>("s", "fallback"), "x");
  EXPECT_EQ(root.Optional<int>("missing", 9), 9);
  // An explicit null counts as absent for optional reads, so the fallback is used.
  EXPECT_EQ(root.Optional<int>("null", 9), 9);
  EXPECT_FALSE(root.OptionalChild("null").has_value());
  EXPECT_EQ(root.Required<engine::Vector3>("v").z, 3.0f);
  EXPECT_EQ(root.Required<std::vector<std::string>>("tags"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(root.RequiredEnum<Tool>("kind", kToolNames), Tool::Harpoon);
  // A missing optional array reads as empty, so a loader can loop over it without a check.
  EXPECT_TRUE(root.OptionalArray("missing").empty());
}

TEST(DataDocumentTest, ReportsMembersNoLoaderRead) {
  const auto doc = datatest::Doc("data/t.json", R"({"fish": [{"id": 1, "speed": 2}, {"id": 2, "speeed": 2}],
                                                    "optional": null, "note": {"deep": 1}})");
  const DataNode root = doc->Root();
  for (const DataNode& fish : root.Array("fish")) {
    fish.Required<int>("id");
    // For the second fish this quietly falls back to 1.0, since its field is misspelled. Only
    // CheckAllRead can bring that mistake to light.
    fish.Optional<float>("speed", 1.0f);
  }
  // Asking for a member marks it as read even if its value is null, so this one is not reported.
  root.Optional<int>("optional", 0);
  EXPECT_EQ(datatest::ErrorOf([&] { doc->CheckAllRead(); }), "data/t.json: /fish/1/speeed: unknown field");
}

TEST(DataDocumentTest, ReportsAnUnreadObjectAtItsOwnName) {
  // Nothing asks for extra at all, so the error names that object and does not go down to deep.
  const auto doc = datatest::Doc("data/t.json", R"({"id": 1, "extra": {"deep": 1}})");
  doc->Root().Required<int>("id");
  EXPECT_EQ(datatest::ErrorOf([&] { doc->CheckAllRead(); }), "data/t.json: /extra: unknown field");
}

TEST(DataDocumentTest, AcceptsADocumentReadWhole) {
  const auto doc = datatest::Doc("data/t.json", R"({"texts": {"a": [1], "b": [2]}, "list": [{"x": 1}]})");
  // Members have to be read one by one here, since their names are data and not known to the
  // loader.
  for (const auto& [name, value] : doc->Root().Child("texts").Members()) value.Value<std::vector<int>>();
  doc->Root().Array("list")[0].Required<int>("x");
  EXPECT_EQ(datatest::ErrorOf([&] { doc->CheckAllRead(); }), "loaded");
}

TEST(DataDocumentTest, RejectsARepeatedMemberName) {
  struct Case {
    const char* json;
    const char* message;
  };
  // No read follows in these cases: creating the document is enough to raise the error. The second
  // row shows that the path includes the index of the array item, here 2.
  const Case cases[] = {
      {R"({"texts": {"a": 1, "b": 2, "a": 3}})", "data/t.json: /texts/a: duplicate member name"},
      {R"({"list": [{}, [1, 2], {"x": 1, "x": 2}]})", "data/t.json: /list/2/x: duplicate member name"},
      {R"({"a": 1, "a": 1})", "data/t.json: /a: duplicate member name"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(datatest::ErrorOf([&] { datatest::Doc("data/t.json", c.json); }), c.message) << c.json;
  }
  // Equal names in different objects are fine.
  EXPECT_EQ(datatest::ErrorOf([] { datatest::Doc("data/t.json", R"({"a": {"x": 1}, "b": {"x": 2}})"); }), "loaded");
}

TEST(DataDocumentTest, ParseErrorsGiveLineAndColumn) {
  const std::string message = datatest::ErrorOf([] { datatest::Doc("data/t.json", "{\n  \"a\": 1,\n  \"b\" 2\n}"); });
  EXPECT_THAT(message, StartsWith("data/t.json: parse error at line 3, column "));
  // The JSON library's own message prefix must not reach the reader of the error.
  EXPECT_THAT(message, testing::Not(HasSubstr("[json.exception")));
  // An error at the end of a line stays on that line.
  EXPECT_THAT(datatest::ErrorOf([] { datatest::Doc("data/t.json", "{\n  \"a\": tru\n}"); }),
              StartsWith("data/t.json: parse error at line 2, column 11: "));
  EXPECT_THAT(datatest::ErrorOf([] { datatest::Doc("data/t.json", "{\"a\": 1"); }),
              StartsWith("data/t.json: parse error at line 1, column "));
}

// Hostile files: a stack-deep nesting and a number no double holds are located errors.
TEST(DataDocumentTest, RejectsDeepNestingAndHugeNumbersWithTheirPath) {
  // Far deeper than the limit, to show that loading stops at the first level that is too deep
  // instead of following the nesting to its end.
  const std::string deep = "{\"a\": " + std::string(70000, '[') + std::string(70000, ']') + "}";
  // The deepest nesting that loads: 255 arrays inside the root object. One more array is refused.
  const std::string limit = "{\"a\": " + std::string(255, '[') + std::string(255, ']') + "}";
  const std::string over = "{\"a\": " + std::string(256, '[') + std::string(256, ']') + "}";
  std::string overPath = "/a";
  // /a is the outermost array and each /0 steps one array further in, so 255 steps lead to the
  // 256th, the first one over the limit. The 70000-deep text therefore fails with the same path.
  for (int i = 0; i < 255; ++i) overPath += "/0";
  struct Case {
    std::string json;
    std::string message;
  };
  // A double ends near 1.8e308, so 1e400 cannot be held in either sign. It is reported at its own
  // path while the document loads, without any read.
  const Case cases[] = {
      {deep, "data/t.json: " + overPath + ": nested too deep"},
      {limit, "loaded"},
      {over, "data/t.json: " + overPath + ": nested too deep"},
      {R"({"speed": 1e400})", "data/t.json: /speed: number out of range"},
      {R"({"fish": [{"id": 1}, {"weight": -1e400}]})", "data/t.json: /fish/1/weight: number out of range"},
      {R"({"curve": [0.5, 1e400]})", "data/t.json: /curve/1: number out of range"},
  };
  for (const Case& c : cases) {
    // The label is cut to 40 characters because the deepest text is over 140000 long.
    EXPECT_EQ(datatest::ErrorOf([&] { datatest::Doc("data/t.json", c.json); }), c.message) << c.json.substr(0, 40);
  }
}

TEST(DataDocumentTest, MissingFileNamesTheFile) {
  // The first argument is the path to open and the second is the name used in messages, so the
  // error shows the short name. The words in brackets are the system's text for a file that does
  // not exist.
  EXPECT_EQ(datatest::ErrorOf([] { engine::DataDocument::FromFile("/nonexistent/dir/fish.json", "data/fish.json"); }),
            "data/fish.json: cannot be read (No such file or directory)");
}

}  // namespace
