/*
 * Feeds small inline JSON texts to the engine's data loaders and compares results and error texts.
 * Malformed input goes through LoadSprites or LoadTexts, which load a document, check that nothing
 * was left unread and return the error message or "loaded". The later tests take two steps: names
 * or ids are collected first, then entries of a document are checked against them. Messages are
 * compared whole, so the file name, the path to the faulty value and the wording are all part of
 * what is held fixed.
 */
#include "engine/data/DataTestSupport.h"
#include "engine/data/IdIndex.h"

#include <gtest/gtest.h>

namespace {

// The name is used just to label a failing row; message is the complete expected text, not a
// fragment.
struct Case {
  const char* name;
  const char* json;
  const char* message;
};

// Both calls run inside the lambda, so a DataError from the loading or from the check for unread
// members ends up in the returned string. CheckAllRead has to come last, since before the load
// nothing has been read yet.
std::string LoadSprites(const char* json) {
  return datatest::ErrorOf([&] {
    const auto doc = datatest::Doc("data/sprites.json", json);
    engine::LoadSpriteNames(*doc);
    doc->CheckAllRead();
  });
}

// Works like LoadSprites, but for the translation keys. The file name given here is the prefix
// that the expected messages start with.
std::string LoadTexts(const char* json) {
  return datatest::ErrorOf([&] {
    const auto doc = datatest::Doc("data/translations.json", json);
    engine::LoadTranslationKeys(*doc);
    doc->CheckAllRead();
  });
}

TEST(SpriteNamesTest, AcceptsEmojiAndShapes) {
  const auto doc = datatest::Doc("data/sprites.json", R"({"sprites": {
      "fish": {"emoji": "🐟"}, "shark": {"emoji": "🦈", "tint": "#a0B0c0", "flipX": true},
      "bubble": {"shape": "ring", "color": "#FFFFFF"}}})");
  const engine::NameSet names = engine::LoadSpriteNames(*doc);
  // This call is not wrapped in ErrorOf, so a leftover member throws out of the test body and
  // fails it.
  doc->CheckAllRead();
  EXPECT_EQ(names.Size(), 3u);
  EXPECT_TRUE(names.Contains("shark"));
  // Names match by exact case: "shark" is in the set, "Shark" is not.
  EXPECT_FALSE(names.Contains("Shark"));
}

TEST(SpriteNamesTest, RejectsMalformedEntries) {
  // The set of permitted members depends on the kind of sprite. A tint is accepted beside an
  // emoji, as for "shark" above, but beside a shape it is reported as an unknown field.
  const Case cases[] = {
      {"emoji and shape", R"({"sprites": {"a": {"emoji": "🐟", "shape": "circle", "color": "#FFFFFF"}}})",
       R"(data/sprites.json: /sprites/a: a sprite has exactly one of "emoji" and "shape")"},
      {"neither", R"({"sprites": {"a": {}}})",
       R"(data/sprites.json: /sprites/a: a sprite has exactly one of "emoji" and "shape")"},
      {"empty emoji", R"({"sprites": {"a": {"emoji": ""}}})", "data/sprites.json: /sprites/a/emoji: empty emoji"},
      {"colour name", R"({"sprites": {"a": {"shape": "ring", "color": "red"}}})",
       R"(data/sprites.json: /sprites/a/color: expected a colour "#RRGGBB", found "red")"},
      {"bad hex digit", R"({"sprites": {"a": {"emoji": "🐟", "tint": "#12345G"}}})",
       R"(data/sprites.json: /sprites/a/tint: expected a colour "#RRGGBB", found "#12345G")"},
      {"shape without colour", R"({"sprites": {"a": {"shape": "rect"}}})",
       "data/sprites.json: /sprites/a/color: missing required field"},
      {"unknown shape", R"({"sprites": {"a": {"shape": "star", "color": "#FFFFFF"}}})",
       R"(data/sprites.json: /sprites/a/shape: unknown name "star" (expected one of circle, rect, roundedRect, ring))"},
      {"unknown member", R"({"sprites": {"a": {"emoji": "🐟", "flip": true}}})",
       "data/sprites.json: /sprites/a/flip: unknown field"},
      {"tint on a shape", R"({"sprites": {"a": {"shape": "rect", "color": "#FFFFFF", "tint": "#FFFFFF"}}})",
       "data/sprites.json: /sprites/a/tint: unknown field"},
  };
  // The left side is a std::string, so the characters are compared and not the pointers. EXPECT
  // rather than ASSERT lets the remaining rows run after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(LoadSprites(c.json), c.message) << c.name;
}

TEST(TranslationKeysTest, RejectsIncompleteOrMisnamedTexts) {
  // The last number in a text's path is its position in the language list: /texts/salmon/1 is the
  // second text, hence "empty Russian text".
  const Case cases[] = {
      {"a language missing", R"({"languages": ["English", "Russian"], "texts": {"salmon": ["Salmon"]}})",
       "data/translations.json: /texts/salmon: expected 2 texts (one per language), found 1"},
      {"an empty text", R"({"languages": ["English", "Russian"], "texts": {"salmon": ["Salmon", ""]}})",
       "data/translations.json: /texts/salmon/1: empty Russian text"},
      {"upper-case key", R"({"languages": ["English", "Russian"], "texts": {"Salmon": ["Salmon", "Лосось"]}})",
       "data/translations.json: /texts/Salmon: a key is lower case without blanks (the lookup lower-cases what it is asked for)"},
      {"key with a blank", R"({"languages": ["English"], "texts": {"sea bass": ["Sea Bass"]}})",
       "data/translations.json: /texts/sea bass: a key is lower case without blanks (the lookup lower-cases what it is asked for)"},
      {"no languages", R"({"languages": [], "texts": {}})",
       "data/translations.json: /languages: at least one language is needed"},
      {"a language twice", R"({"languages": ["English", "English"], "texts": {}})",
       R"(data/translations.json: /languages/1: language "English" is listed twice)"},
      {"text that is not a string", R"({"languages": ["English"], "texts": {"salmon": [3]}})",
       "data/translations.json: /texts/salmon/0: expected a string, found the number 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadTexts(c.json), c.message) << c.name;
}

// Each blank becomes one underscore, so two blanks give two. Other characters such as the
// apostrophe stay, and a capital inside a word adds no separator: "AirTank" gives "airtank".
TEST(TranslationKeysTest, KeysOfDisplayNames) {
  EXPECT_EQ(engine::TranslationKey("Salmon Nigiri"), "salmon_nigiri");
  EXPECT_EQ(engine::TranslationKey("Lion's Mane  Jellyfish"), "lion's_mane__jellyfish");
  EXPECT_EQ(engine::TranslationKey("AirTank"), "airtank");
}

TEST(NameSetTest, ReferencesNameTheMissingName) {
  const datatest::Tables tables({"fish_tuna"}, {"tuna"});
  // "fish_tun" is a prefix of the known "fish_tuna", so a lookup that accepted partial matches
  // would fail here.
  const auto doc = datatest::Doc("data/fish.json", R"({"fish": [{"image": "fish_tuna"}, {"image": "fish_tun"}]})");
  const auto fish = doc->Root().Array("fish");
  EXPECT_EQ(tables.Get().sprites.Read(fish[0], "image"), "fish_tuna");
  EXPECT_EQ(datatest::ErrorOf([&] { tables.Get().sprites.Read(fish[1], "image"); }),
            R"(data/fish.json: /fish/1/image: no sprite "fish_tun")");
  // Read takes the name from a field and reports /fish/1/image, whereas Require is handed the name
  // itself, so its path ends at the entry.
  EXPECT_EQ(datatest::ErrorOf([&] { tables.Get().texts.Require(fish[1], "tun"); }),
            R"(data/fish.json: /fish/1: no translation "tun")");
}

TEST(IdIndexTest, DuplicatesNameTheFirstUseAcrossFiles) {
  const auto plain = datatest::Doc("data/ingredients.json", R"({"ingredients": [{"id": 5}]})");
  const auto fish = datatest::Doc("data/fish.json", R"({"fish": [{"id": 4}, {"id": 4}, {"id": 5}]})");
  const int item = 0;
  // The word passed here reappears in the messages as "duplicate ingredient id", even for entries
  // of the fish file.
  engine::IdIndex<int> index("ingredient");
  index.Add(plain->Root().Array("ingredients")[0], "id", 5, &item);
  const auto entries = fish->Root().Array("fish");
  index.Add(entries[0], "id", 4, &item);
  // An earlier use in the same file is given by its path alone. For one in another file, as with
  // id 5 below, the file name comes before the path.
  EXPECT_EQ(datatest::ErrorOf([&] { index.Add(entries[1], "id", 4, &item); }),
            "data/fish.json: /fish/1/id: duplicate ingredient id 4 (already used at /fish/0)");
  EXPECT_EQ(datatest::ErrorOf([&] { index.Add(entries[2], "id", 5, &item); }),
            "data/fish.json: /fish/2/id: duplicate ingredient id 5 (already used at data/ingredients.json /ingredients/0)");
  // Resolve reads id 4 from the entry and returns the very pointer given to Add. The two refused
  // additions before it have not disturbed that registration.
  EXPECT_EQ(&index.Resolve(entries[0], "id"), &item);
}

}  // namespace
