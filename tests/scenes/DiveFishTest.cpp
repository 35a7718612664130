#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "engine/core/Transform.h"
#include "scenes/Catalogues.h"
#include "scenes/DiveFish.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class DiveFishTest : public test::RuntimeTest {};

TEST_F(DiveFishTest, EveryCatalogueFishLivesInTheSeaWithinItsDepthsAndNoneWhereTheDiverEntersTheWater) {
  const game::Catalogues catalogues = game::Catalogues::Load(REEFBAR_DATA_DIR);
  const game::DiveLevel& level = catalogues._diveLevel;
  std::vector<const game::Fish*> catalogue;
  for (const game::Ingredient* ingredient : catalogues._ingredientsPreset.Ingredients()) {
    if (const auto* fish = dynamic_cast<const game::Fish*>(ingredient)) catalogue.push_back(fish);
  }
  ASSERT_FALSE(catalogue.empty());
  const float clearance = level._cutScene._fishClearance;
  ASSERT_GT(clearance, 0.0f);
  std::map<int, int> count;
  for (const game::FishPresenter* fish : game::BuildDiveFish(level, catalogue, nullptr)) {
    const game::Fish& entry = *fish->GetFish();
    ++count[entry.Id()];
    const engine::Vector3 p = fish->transform().position();
    const float depth = level.DepthAt(p.y);
    EXPECT_GE(depth, entry._depth._min) << entry.Name();
    EXPECT_LE(depth, entry._depth._max) << entry.Name();
    for (const engine::Vector2 at : level.EntryPoints())
      EXPECT_GE((engine::Vector2{p.x, p.y} - at).magnitude(), clearance) << entry.Name() << " at " << p.x << ", " << p.y;
  }
  for (const game::Fish* entry : catalogue) EXPECT_GT(count[entry->Id()], 0) << entry->Name();
}

}  // namespace
