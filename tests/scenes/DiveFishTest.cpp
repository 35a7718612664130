/*
 * Places the catalogue's fish in the shipped dive level and checks where they start and that
 * nothing hurts them. The fixture loads the real game data once per test and picks out the entries
 * that are fish. BuildDiveFish then turns level and catalogue into presenters. One test reads only
 * their starting positions, while the other also runs the physics for a second and compares
 * health.
 */
#include "dive/Fish.h"
#include "dive/FishHealth.h"
#include "dive/FishPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/Catalogues.h"
#include "scenes/DiveFish.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

class DiveFishTest : public test::RuntimeTest {
 protected:
  // The members are initialised before this body runs, so the data is loaded by the time the loop
  // reads it. The collected pointers point into that data and must not outlive it.
  DiveFishTest() {
    for (const game::Ingredient* ingredient : catalogues._ingredientsPreset.Ingredients()) {
      if (const auto* fish = dynamic_cast<const game::Fish*>(ingredient)) catalogue.push_back(fish);
    }
  }
  const game::Catalogues catalogues = game::Catalogues::Load(REEFBAR_DATA_DIR);
  std::vector<const game::Fish*> catalogue;
};

TEST_F(DiveFishTest, EveryCatalogueFishLivesInTheSeaWithinItsDepthsAndNoneWhereTheDiverEntersTheWater) {
  const game::DiveLevel& level = catalogues._diveLevel;
  ASSERT_FALSE(catalogue.empty());
  const float clearance = level._cutScene._fishClearance;
  ASSERT_GT(clearance, 0.0f);
  std::map<int, int> count;
  for (const game::FishPresenter* fish : game::BuildDiveFish(level, catalogue, nullptr)) {
    const game::Fish& entry = *fish->GetFish();
    // Indexing the map creates a missing count at 0, so a fish that was never placed reads as 0 in
    // the last loop and fails there.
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

// Fish placed overlapping shove each other at the first step, and a shark hurts every
// fish it touches: sharks in a school rammed one another to death as the dive began.
TEST_F(DiveFishTest, FishStartApartSoNoneIsHurtAsTheDiveBegins) {
  const game::DiveLevel& level = catalogues._diveLevel;
  // A camera over the whole sea, so that no fish is switched off for being out of sight.
  auto& lens = engine::CreateGameObject("MainCamera");
  lens.tag = "MainCamera";
  lens.transform().SetPosition({0.0f, (level._surfaceLevel + level._bottom) * 0.5f, -10.0f});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.orthographic = true;
  // An orthographic size is half the height seen, so the full sea height covers it twice over.
  // Dividing by an aspect below 1 keeps a narrow window wide enough: at aspect 0.5 the size
  // doubles, and the half width is still one sea height.
  camera.orthographicSize = (level._surfaceLevel - level._bottom) / std::min(1.0f, camera.aspect());
  engine::Physics2D::SetGravity(engine::Vector2::zero);
  const std::vector<game::FishPresenter*> fish = game::BuildDiveFish(level, catalogue, nullptr);
  for (std::size_t i = 0; i < fish.size(); ++i) {
    for (std::size_t j = i + 1; j < fish.size(); ++j) {
      const engine::Vector3 a = fish[i]->transform().position();
      const engine::Vector3 b = fish[j]->transform().position();
      // Half of each collider's width added together: widths of 2 and 4 need centres at least 3
      // apart.
      const float apart = (fish[i]->GetFish()->_fishMovement._colliderSize.x +
                           fish[j]->GetFish()->_fishMovement._colliderSize.x) * 0.5f;
      EXPECT_GE((a - b).magnitude(), apart) << fish[i]->GetFish()->Name() << " on " << fish[j]->GetFish()->Name();
    }
  }
  std::map<const game::FishPresenter*, int> healthAtStart;
  StepFrames(1);
  // Health is read after one frame, once the fish are confirmed to be simulated, and must be
  // unchanged a second later. Fish without a health part are left out of both loops.
  for (const game::FishPresenter* one : fish) {
    ASSERT_TRUE(one->Rigidbody()->simulated()) << one->GetFish()->Name();
    if (const auto* health = one->Part<game::FishHealth>()) healthAtStart[one] = health->CurrentHealth();
  }
  StepSeconds(1.0);
  for (const game::FishPresenter* one : fish) {
    if (const auto* health = one->Part<game::FishHealth>()) {
      EXPECT_EQ(health->CurrentHealth(), healthAtStart[one]) << one->GetFish()->Name();
    }
  }
}

}  // namespace
