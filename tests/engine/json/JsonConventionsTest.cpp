/*
 * Pins down how records are written to and read from JSON, using two sample structs that list
 * their members through a static Members template. Most tests pass an Outer through ToJson,
 * FromJson or both and compare text or fields. They cover the exact output, tolerated differences
 * such as absent or repeated members, and error messages that carry either a path or a byte
 * offset. The float test uses JsonWriter and ParseJson directly, and the last test covers extreme
 * nesting.
 */
#include "engine/json/JsonError.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <charconv>
#include <cstring>
#include <limits>
#include <random>

namespace sample {

enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 2 };

struct Inner {
  std::int32_t count = 0;
  std::optional<std::string> label;

  // Self is deduced, so it can stand for a const or a non-const record, and one member list can
  // serve both writing and reading.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    member("count", self.count);
    member("label", self.label);
  }
};

struct Outer {
  bool flag = false;
  std::int32_t number = 0;
  float ratio = 0.0f;
  std::string text;
  Colour colour = Colour::Red;
  engine::DateTime when;
  std::optional<std::vector<std::int32_t>> list;
  std::map<std::string, Inner> byName;
  std::optional<std::map<std::int32_t, std::int32_t>> byId;
  std::optional<Inner> inner;

  // The order of these calls is the order of the members in the written text. The JSON names are
  // given here and may differ from the C++ ones, as by_name and by_id do, so renaming a field
  // leaves the format as it is.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    member("flag", self.flag);
    member("number", self.number);
    member("ratio", self.ratio);
    member("text", self.text);
    member("colour", self.colour);
    member("when", self.when);
    member("list", self.list);
    member("by_name", self.byName);
    member("by_id", self.byId);
    member("inner", self.inner);
  }
};

}  // namespace sample

namespace {

using sample::Outer;

Outer Populated() {
  Outer value;
  value.flag = true;
  value.number = -42;
  value.ratio = 0.1f;
  // The NUL is added as a separate one-character string, because inside the literal it would end
  // the text early. The final bytes are one four-byte UTF-8 character.
  value.text = "quote \" backslash \\ newline \n tab \t nul " + std::string(1, '\0') + " sushi \xF0\x9F\x8D\xA3";
  value.colour = sample::Colour::Blue;
  // The added ticks are fractions of a second with seven digits: 1234567 is written as ".1234567".
  value.when = engine::DateTime(2026, 12, 23, 6, 22, 9) + engine::TimeSpan(1234567);
  // An empty list is not the same as no list: this one is written as [], while the unset inner
  // becomes null.
  value.list = std::vector<std::int32_t>{};
  // Inserted out of order on purpose: std::map sorts its keys, so "a" is written before "b".
  value.byName = {{"b", {2, std::nullopt}}, {"a", {1, "one"}}};
  // Integer keys are sorted as numbers, giving -3, 2, 10. Sorted as text, "10" would come before
  // "2".
  value.byId = std::map<std::int32_t, std::int32_t>{{10, 1}, {-3, 2}, {2, 3}};
  value.inner = std::nullopt;
  return value;
}

TEST(JsonConventionsTest, WritesTheRecordFormExactly) {
  // The emoji bytes sit in an ordinary literal because a raw literal would keep \xF0 as four plain
  // characters. Adjacent literals are joined into one expected text.
  EXPECT_EQ(engine::ToJson(Populated()),
            R"({"flag":true,"number":-42,"ratio":0.1,)"
            R"("text":"quote \" backslash \\ newline \n tab \t nul \u0000 sushi )"
            "\xF0\x9F\x8D\xA3"
            R"(","colour":2,"when":"2026-12-23T06:22:09.1234567Z","list":[],)"
            R"("by_name":{"a":{"count":1,"label":"one"},"b":{"count":2,"label":null}},)"
            R"("by_id":{"-3":2,"2":3,"10":1},"inner":null})");
}

TEST(JsonConventionsTest, AWrittenTextReadsBackToTheSameTextAndValues) {
  const std::string text = engine::ToJson(Populated());
  Outer read;
  engine::FromJson(text, read);
  // Comparing the rewritten text covers all members at once; the checks below look at single
  // values directly, such as the empty list that must not come back as null.
  EXPECT_EQ(engine::ToJson(read), text);
  EXPECT_EQ(read.text, Populated().text);
  EXPECT_EQ(read.when, Populated().when);
  ASSERT_TRUE(read.list);
  EXPECT_TRUE(read.list->empty());
  EXPECT_FALSE(read.inner);
}

TEST(JsonConventionsTest, AbsentNullUnknownAndRepeatedMembers) {
  Outer read;
  // Repeats occur at three levels: number (5, then 6), count within inner (3, then 4) and key 7 of
  // by_id (1, then 2). The last one wins each time.
  engine::FromJson(R"({"number":5,"unknown":{"deep":[1,2,{"x":null}]},"text":null,"list":null,)"
                   R"("inner":{"count":3,"count":4,"extra":true},"number":6,"by_id":{"7":1,"7":2}})",
                   read);
  EXPECT_EQ(read.number, 6) << "a repeated member keeps its last value";
  EXPECT_FALSE(read.flag);
  EXPECT_EQ(read.ratio, 0.0f);
  EXPECT_EQ(read.text, "") << "null reads as the zero value of a plain member";
  EXPECT_FALSE(read.list) << "null stays null in a nullable member";
  ASSERT_TRUE(read.inner);
  EXPECT_EQ(read.inner->count, 4);
  EXPECT_FALSE(read.inner->label);
  EXPECT_EQ(read.byId, (std::map<std::int32_t, std::int32_t>{{7, 2}}));
  EXPECT_EQ(read.colour, sample::Colour::Red);

  // Unknown members are gone once written again.
  EXPECT_EQ(engine::ToJson(read).find("unknown"), std::string::npos);
}

TEST(JsonConventionsTest, UnnamedEnumValuesSurvive) {
  Outer read;
  engine::FromJson(R"({"colour":17})", read);
  // The enum has a fixed underlying type, so holding 17 is well defined although no enumerator has
  // that value.
  EXPECT_EQ(static_cast<std::int32_t>(read.colour), 17);
  EXPECT_NE(engine::ToJson(read).find(R"("colour":17)"), std::string::npos);
}

TEST(JsonConventionsTest, TextsThatAreNotTheRecordFailWithWhereAndWhat) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Texts that parse but do not fit the record are reported by path, and broken JSON by offset. In
  // {"number":1,} the closing brace is at offset 12, where a name was due. 2147483648 is one more
  // than a 32-bit integer holds, and 1e39 exceeds the largest float, about 3.4e38. The slash in
  // the key "a/b" is written as ~1, so it cannot be taken for a path separator.
  const Case cases[] = {
      {R"({"number":"5"})", "/number: expected an integer, found a string"},
      {R"({"number":2147483648})", "/number: expected a 32-bit integer, found a number"},
      {R"({"number":1.5})", "/number: expected a 32-bit integer, found a number"},
      {R"({"ratio":1e39})", "/ratio: number out of float range"},
      {R"({"flag":1})", "/flag: expected a boolean, found an integer"},
      {R"({"list":[1,true]})", "/list/1: expected an integer, found a boolean"},
      {R"({"by_name":{"a/b":{"count":[]}}})", "/by_name/a~1b/count: expected an integer, found an array"},
      {R"({"by_name":{"a":7}})", "/by_name/a: expected an object"},
      {R"({"by_id":{"x":1}})", "/by_id/x: the key is not a 32-bit integer"},
      {R"({"by_id":{"99999999999":1}})", "/by_id/99999999999: the key is not a 32-bit integer"},
      {R"({"by_id":{" 1":1}})", "/by_id/ 1: the key is not a 32-bit integer"},
      {R"({"when":"yesterday"})", "/when: not an ISO 8601 date-time"},
      {R"([])", "/: expected an object"},
      {R"({"number":1,})", "offset 12: Missing a name for object member."},
      {R"({"number":1} trailing)", "offset 13: The document root must not be followed by other values."},
      {"", "offset 0: The document is empty."},
  };
  for (const Case& c : cases) {
    // A new record per row keeps values read before a failure out of the next row.
    Outer read;
    try {
      engine::FromJson(c.text, read);
      // Reached only when FromJson did not throw.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const engine::JsonError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.text;
    }
  }
}

TEST(JsonConventionsTest, FloatsAreTheShortestTextThatReadsBackToTheSameFloat) {
  // Writes the value as the sole element of an array and reads it back from there. The returned
  // text has the brackets cut off: "[0.1]" has 5 characters, so substr(1, 3) leaves "0.1".
  const auto roundTrip = [](float value) {
    engine::JsonWriter writer;
    writer.StartArray();
    writer.Write(value);
    writer.EndArray();
    const std::string text(writer.Text());
    float read = 0;
    engine::ParseJson(text, [&read](const engine::JsonValue& root) { engine::ReadValue(root.Element(0), read); });
    return std::pair(text.substr(1, text.size() - 2), read);
  };

  std::vector<float> values = {0.1f,
                               1.0f / 3.0f,
                               100.0f,
                               16777216.0f,
                               1e10f,
                               -2.5e-20f,
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min()};
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 50'000; ++i) {
    // Random bit patterns spread over the whole range of exponents, unlike random values from an
    // interval. NaN and infinity are dropped here because they do not read back as themselves.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const float value : values) {
    const auto [text, read] = roundTrip(value);
    char shortest[32];
    // Without a precision argument, to_chars yields the shortest text that converts back to the
    // same float, which makes it the reference.
    const char* end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
    ASSERT_EQ(text, std::string(shortest, static_cast<std::size_t>(end - shortest)));
    // Comparing bits is stricter than ==, which treats 0.0 and -0.0 as equal.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value)) << text;
  }

  const auto [negativeZeroText, negativeZero] = roundTrip(-0.0f);
  EXPECT_TRUE(std::signbit(negativeZero)) << negativeZeroText;
  // JSON has no NaN or infinity; a record holding one must still read back.
  EXPECT_EQ(roundTrip(std::numeric_limits<float>::quiet_NaN()).second, 0.0f);
  EXPECT_EQ(roundTrip(-std::numeric_limits<float>::infinity()).second, -std::numeric_limits<float>::max());
}

TEST(JsonConventionsTest, ADeeplyNestedTextIsReadWithoutExhaustingTheStack) {
  // One million brackets, all closed, inside a member that the record does not know: the reader
  // has to skip them without failing.
  const std::string deep = R"({"unknown":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
  Outer read;
  EXPECT_NO_THROW(engine::FromJson(deep, read));
  // Here the nesting is inside a known member and is never closed, so the outcome must be a
  // JsonError.
  const std::string unclosed = R"({"list":)" + std::string(1'000'000, '[');
  EXPECT_THROW(engine::FromJson(unclosed, read), engine::JsonError);
}

}  // namespace
