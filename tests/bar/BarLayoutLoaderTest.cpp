/*
 * Loads bar layouts from JSON text built in memory and checks the values read or the exact error
 * raised. Layout supplies a complete document in which a test replaces one part, and Load runs it
 * through the loader against a small table of known sprites. Since the rest of the document is
 * valid, an error can be traced to the part that was replaced.
 */
#include "bar/BarLayoutLoader.h"

#include "engine/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A whole layout with one spot left open for the case under test.
std::string Layout(const std::string& seats, const std::string& kitchenExtra = "", const std::string& look = "guest",
                   const std::string& questLooks = R"("guest")") {
  // The look is put between quotes here, while seats and quest looks go in as raw JSON and bring
  // their own. Extra kitchen text follows a finished value, so it must begin with a comma.
  return R"({"camera": {"height": 3, "distance": 9, "pitch": 15, "fieldOfView": 50, "minX": -2, "maxX": 2},
    "counter": {"height": 0, "frontLine": -1, "backLine": 1, "spawnPointX": 7, "seats": [)" +
         seats + R"(]},
    "kitchen": {"walkwayMin": -5, "walkwayMax": 5, "cookX": -4.8, "binX": 4.8, "playerX": 0, "maxCookedDish": 1,
      "wasabiPerDish": 0.15, "reach": 0.45, "playerSpeed": 3, "turboModifier": 1.5, "maxTurboTime": 3,
      "turboCooldown": 4)" +
         kitchenExtra + R"(},
    "guests": {"walkSeconds": 2, "orderSeconds": 2, "looks": [")" +
         look + R"("], "happyFace": "happy", "sadFace": "sad", "questLooks": [)" + questLooks +
         R"(], "questBadge": "happy"},
    "menuSigns": [[0, 3, 3]],
    "decorations": [{"sprite": "guest", "position": [0, 0, 3], "size": [2, 1]}]})";
}

game::BarLayout Load(const std::string& json) {
  // Only these three sprite names exist, so any other, such as "ghost", is an error.
  const datatest::Tables tables({"guest", "happy", "sad"}, {});
  const auto doc = datatest::Doc("data/levels/bar.json", json);
  auto layout = game::LoadBarLayout(doc->Root(), tables.Get());
  // Comes after loading because a field counts as unknown only once the loader has had its chance
  // to read it.
  doc->CheckAllRead();
  return layout;
}

TEST(BarLayoutLoaderTest, ReadsTheSeatsInOrder) {
  // Both seats lie on the walkway from −5 to 5 and are 1.5 apart, well beyond the reach of 0.45.
  const game::BarLayout layout = Load(Layout(R"({"line": "Front", "x": -1}, {"line": "Back", "x": 0.5})"));
  ASSERT_EQ(layout.seats.size(), 2u);
  EXPECT_EQ(layout.seats[1].line, game::BarInterractionPlaces::Line::Back);
  EXPECT_EQ(layout.seats[1].x, 0.5f);
  EXPECT_EQ(layout.guestLooks, std::vector<std::string>{"guest"});
  EXPECT_EQ(layout.decorations.at(0).size, (engine::Vector2{2.0f, 1.0f}));
}

TEST(BarLayoutLoaderTest, ABrokenLayoutNamesFileAndPath) {
  struct Case {
    std::string json;
    const char* message;
  };
  // Paths count from 0, and a pair of seats too close is reported at the later one. Seats at 0 and
  // 0.4 clash although they are in different rows: only the distance along the counter matters.
  const Case cases[] = {
      {Layout(""), "data/levels/bar.json: /counter/seats: the bar needs at least one seat"},
      {Layout(R"({"line": "Front", "x": 6})"), "data/levels/bar.json: /counter/seats/0/x: 6 lies off the walkway [-5, 5]"},
      {Layout(R"({"line": "Front", "x": 0}, {"line": "Back", "x": 0.4})"),
       "data/levels/bar.json: /counter/seats/1/x: within the reach 0.45 of the seat at 0"},
      {Layout(R"({"line": "Side", "x": 0})"),
       "data/levels/bar.json: /counter/seats/0/line: unknown name \"Side\" (expected one of Front, Back)"},
      {Layout(R"({"line": "Front", "x": 0})", "", "ghost"), "data/levels/bar.json: /guests/looks/0: no sprite \"ghost\""},
      {Layout(R"({"line": "Front", "x": 0})", R"(, "music": 1)"), "data/levels/bar.json: /kitchen/music: unknown field"},
      {Layout(R"({"line": "Front", "x": 0})", "", "guest", ""),
       "data/levels/bar.json: /guests/questLooks: at least one look is needed"},
  };
  // The whole message is compared, so file, path and wording are all fixed by these cases.
  for (const Case& c : cases) EXPECT_EQ(datatest::ErrorOf([&] { Load(c.json); }), c.message) << c.json;
}

}  // namespace
