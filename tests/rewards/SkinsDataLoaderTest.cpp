/*
 * Feeds small hat files to LoadSkinsData and checks either the exact error text or the loaded
 * values. Load parses the text, resolves names against a tiny shared table of sprites and
 * translations, and then makes sure that no field was left unread. Most broken cases put their
 * fault in a second entry behind a valid entry 0; the others build the whole list themselves
 * because entry 0 is the subject.
 */
#include "rewards/SkinsDataLoader.h"

#include "engine/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Built on the first call and shared by the tests. The broken cases rely on what is absent here:
// "hat_cat" and "hat_secret_how_get" must stay out of these lists.
const datatest::Tables& Tables() {
  static const datatest::Tables tables({"hat_cap", "hat_crown"}, {"hat_none_how_get", "hat_chest_how_get"});
  return tables;
}

game::SkinsData Load(const std::string& json) {
  const auto doc = datatest::Doc("data/hats.json", json);
  auto data = game::LoadSkinsData(doc->Root(), Tables().Get());
  // Runs after the loader, because a field can be judged unread only once the loader has had its
  // chance to read it.
  doc->CheckAllRead();
  return data;
}

// A description is a short word placed inside a translation key: "none" is looked up as
// "hat_none_how_get" and "chest" as "hat_chest_how_get".
constexpr const char* kNoHat = R"({"id": 0, "name": "No Hat", "description": "none", "unlockType": "None"})";

// The tested entry lands at index 1, which is why the expected messages point to /hats/1.
std::string Hats(const std::string& second) { return std::string(R"({"hats": [)") + kNoHat + ", " + second + "]}"; }

TEST(SkinsDataLoaderTest, BrokenHatsNameTheirFault) {
  struct Case {
    const char* name;
    std::string json;
    const char* message;
  };
  const Case cases[] = {
      {"no entries", R"({"hats": []})", "data/hats.json: /hats: entry 0 (no hat) is needed"},
      {"id out of position", Hats(R"({"id": 2, "name": "Cap", "description": "chest", "unlockType": "Money", "prefab": "hat_cap"})"),
       "data/hats.json: /hats/1/id: hats are numbered by position: expected 1"},
      {"entry 0 that can be won",
       R"({"hats": [{"id": 0, "name": "No Hat", "description": "none", "unlockType": "Money"}]})",
       "data/hats.json: /hats/0/unlockType: entry 0 is no hat and is never unlocked: None"},
      {"entry 0 with a sprite",
       R"({"hats": [{"id": 0, "name": "No Hat", "description": "none", "unlockType": "None", "prefab": "hat_cap"}]})",
       "data/hats.json: /hats/0/prefab: entry 0 is no hat and has no sprite"},
      {"hat without a sprite", Hats(R"({"id": 1, "name": "Cap", "description": "chest", "unlockType": "Money"})"),
       "data/hats.json: /hats/1/prefab: missing required field"},
      {"bad sprite", Hats(R"({"id": 1, "name": "Cap", "description": "chest", "unlockType": "Money", "prefab": "hat_cat"})"),
       R"(data/hats.json: /hats/1/prefab: no sprite "hat_cat")"},
      {"how-to without translation",
       Hats(R"({"id": 1, "name": "Cap", "description": "secret", "unlockType": "Money", "prefab": "hat_cap"})"),
       R"(data/hats.json: /hats/1/description: no translation "hat_secret_how_get")"},
      {"bad unlock type", Hats(R"({"id": 1, "name": "Cap", "description": "chest", "unlockType": "Gift", "prefab": "hat_cap"})"),
       R"(data/hats.json: /hats/1/unlockType: unknown name "Gift" (expected one of None, Present, Quest, Money))"},
      {"zero scale",
       Hats(R"({"id": 1, "name": "Cap", "description": "chest", "unlockType": "Money", "prefab": "hat_cap", "scale": [1, 0, 1]})"),
       "data/hats.json: /hats/1/scale: a zero scale hides the hat"},
  };
  // The whole message is compared, so the file, the path within it and the wording are all fixed
  // by this table.
  for (const Case& c : cases) EXPECT_EQ(datatest::ErrorOf([&] { Load(c.json); }), c.message) << c.name;
}

TEST(SkinsDataLoaderTest, NumbersByPositionAndFallsBackToNoHat) {
  // The last hat leaves out offset, rotation and scale to show their defaults.
  const auto data = Load(R"({"hats": [
      {"id": 0, "name": "No Hat", "description": "none", "unlockType": "None"},
      {"id": 1, "name": "Cap", "description": "chest", "unlockType": "Money", "prefab": "hat_cap", "offset": [0, 0.5, 0],
       "rotation": [0, 0, 90], "scale": [2, 2, 2]},
      {"id": 2, "name": "Crown", "description": "chest", "unlockType": "Quest", "prefab": "hat_crown"}]})");
  ASSERT_EQ(data.Count(), 3);
  EXPECT_EQ(data[1].ID, 1);
  EXPECT_EQ(data[2].ID, 2);
  EXPECT_EQ(data[2]._unlockType, game::HatUnlockType::Quest);
  EXPECT_EQ(data[1]._offset.y, 0.5f);
  EXPECT_EQ(data[1]._scale.x, 2.0f);
  // 90 degrees about z.
  EXPECT_NEAR(data[1]._rotation.z, std::sqrt(0.5f), 1e-5f);
  // A quaternion holds half the angle: for 90 degrees, sin 45 and cos 45 are both about 0.7071, so
  // z and w match. The tolerance absorbs float rounding.
  EXPECT_NEAR(data[1]._rotation.w, std::sqrt(0.5f), 1e-5f);
  // A scale left out becomes 1; a zero would hide the hat.
  EXPECT_EQ(data[2]._scale.y, 1.0f);
  EXPECT_EQ(data[0]._prefab, "");
  // Addresses are compared, so an index outside the list must give entry 0 itself and not an equal
  // copy. The values are one past the end, far beyond it and below zero.
  for (const int outside : {3, 80, -1}) EXPECT_EQ(&data[outside], &data[0]) << outside;
}

}  // namespace
