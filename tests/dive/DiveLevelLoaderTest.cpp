/*
 * Checks the loading of the dive level in two ways. The first tests damage one spot of the shipped
 * level text, load every catalogue with it and compare the resulting error, so each fault is tried
 * against otherwise real data. The last test loads the shipped data unchanged and checks the sea
 * itself: where the barrels lie and how deep the floor goes.
 */
#include "dive/DiveLevel.h"
#include "dive/Fish.h"
#include "engine/data/DataTestSupport.h"
#include "scenes/Catalogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Shipped(const std::string& file) {
  // The catalogues ask for files as "data/...", while the directory constant already stands for
  // that folder, so the first path part is cut: "data/levels/dive.json" becomes
  // "levels/dive.json". A file that cannot be opened yields an empty text.
  std::ifstream stream(std::string(REEFBAR_DATA_DIR) + "/" + file.substr(file.find('/') + 1));
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

/// The error of loading every catalogue with one edit made to the shipped level.
std::string LoadWithLevelEdit(const std::string& from, const std::string& to) {
  std::string level = Shipped("data/levels/dive.json");
  // Only the first occurrence is edited. If the shipped file changes and the text is gone, the
  // returned sentence fails the caller's comparison and names what to update.
  const auto at = level.find(from);
  if (at == std::string::npos) return "the level no longer holds " + from;
  level.replace(at, from.size(), to);
  return datatest::ErrorOf([&] {
    game::Catalogues::Load([&](const std::string& file) {
      return datatest::Doc(file, file == "data/levels/dive.json" ? level : Shipped(file));
    });
  });
}

TEST(DiveLevelLoaderTest, FaultsNameTheLevelFileAndThePathOfTheBrokenValue) {
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {R"("fill": "below")", R"("fill": "under")",
       R"(data/levels/dive.json: /chains/0/fill: unknown name "under" (expected one of below, above, left, right))"},
      {R"({"position": [4, -5]})", R"({"position": [400, -5]})",
       "data/levels/dive.json: /barrels/0/position: (400, -5) lies outside the level's bounds"},
      {R"("drag": "let go)", R"("dragg": "let go)",
       R"(data/levels/dive.json: /scene/player/why/dragg: explains "dragg", which the section does not set)"},
      {R"("startingPoints": [0, -30, 26, 52])", R"("startingPoints": [0, -30, 26])",
       "data/levels/dive.json: /scene/cutScene/startingPoints: needs one x offset per spawn point 0-3"},
      {R"("movementSpeed": [[0, 1.2], [1, 5.0]])", R"("movementSpeed": [[1, 1.2], [1, 5.0]])",
       "data/levels/dive.json: /scene/player/movementSpeed/1: key times must rise"},
      {R"("rockColor")", R"("rockColour")", "data/levels/dive.json: /rockColour: unknown field"},
      {R"("offset": [0, -1.0, -12])", R"("offset": [0, -1.0, 12])",
       "data/levels/dive.json: /scene/camera/offset: the camera must sit in front of the play plane (z < 0)"},
      {R"([-62, -20.5])", R"([20, -20.5])",
       "data/levels/dive.json: /crates/0: (20, -20.5) lies in no area that holds crates"},
      {R"({"id": 1, "position": [16, -94.2]})", R"({"id": 1, "position": [20, -20]})",
       "data/levels/dive.json: /submarines/1/position: (20, -20) lies in no area that holds submarines"},
      {R"({"id": 2, "position")", R"({"id": 1, "position")",
       "data/levels/dive.json: /submarines/2/id: id 1 is taken by another submarine"},
  };
  // Each edit starts from the untouched file, so faults do not add up. Messages are compared in
  // full, and list positions in their paths count from zero: the equal key times 1 and 1 are
  // reported at movementSpeed/1, the second key.
  for (const auto& c : cases) EXPECT_EQ(LoadWithLevelEdit(c.from, c.to), c.message) << c.from;
}

TEST(DiveLevelLoaderTest, EveryFishOfTheCatalogueNeedsAnAreaAtItsDepths) {
  // Without the trench the deepest fish have nowhere to live.
  const std::string error = LoadWithLevelEdit(R"("max": [88, -180],
      "holds": ["fish", "loot", "submarines"])",
                                              R"("max": [88, -180],
      "holds": ["loot", "submarines"])");
  // Only the start of the message is compared, leaving the depth it goes on to name free to
  // change. The edit above spans a line break, so it also depends on the shipped file's
  // indentation.
  EXPECT_NE(error.find("data/levels/dive.json: /areas: no area holds fish at"), std::string::npos) << error;
}

/// The sea floor's height at `x` (the first chain is the floor).
float FloorAt(const game::DiveLevel& level, float x) {
  const auto& points = level._chains.front()._points;
  // Finds the segment that spans `x` and interpolates along it: between (0, -10) and (10, -20), x
  // = 4 gives -14. The points must run from left to right for a segment to match.
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i - 1].x <= x && x <= points[i].x)
      return points[i - 1].y + (points[i].y - points[i - 1].y) * (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
  // Left or right of the chain the level's bottom counts as the floor.
  return level._bottom;
}

TEST(DiveLevelLoaderTest, TheShippedSeaKeepsItsBarrelsInOpenWaterAndReachesPastTheDeepestFish) {
  const game::Catalogues catalogues = game::Catalogues::Load(REEFBAR_DATA_DIR);
  const game::DiveLevel& level = catalogues._diveLevel;
  // FloorAt() and the depth check below read the first chain, so their results mean nothing unless
  // that is the sea floor.
  ASSERT_EQ(level._chains.front()._name, "Seabed");
  for (const auto& barrel : level._barrels) {
    EXPECT_LT(barrel._position.y, level._surfaceLevel - 1.0f) << barrel._position.x;
    EXPECT_GT(barrel._position.y, FloorAt(level, barrel._position.x) + 0.6f) << barrel._position.x;
  }
  float deepestFish = 0.0f;
  // The preset mixes plain ingredients with fish; the cast picks out the fish, as only they have a
  // depth range.
  for (const game::Ingredient* ingredient : catalogues._ingredientsPreset.Ingredients())
    if (const auto* fish = dynamic_cast<const game::Fish*>(ingredient)) deepestFish = std::max(deepestFish, fish->_depth._max);
  float deepestFloor = 0.0f;
  // Heights fall as the sea gets deeper, so they are turned into depths before taking the largest.
  for (const auto& point : level._chains.front()._points) deepestFloor = std::max(deepestFloor, level.DepthAt(point.y));
  EXPECT_GT(deepestFloor, deepestFish);
}

}  // namespace
