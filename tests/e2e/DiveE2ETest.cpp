/*
 * Plays the dive itself and checks air, depth, ways out, and what the screen shows in windows of
 * different shapes. The fixture starts a new player's game, waits until the dive has begun and
 * keeps a pointer to the diver's air tank, which several tests set directly instead of waiting for
 * it to drain. Game time moves only through the driver, so a test changes something, runs frames
 * or seconds, and then reads the result. The screen checks build on two helpers: Footprint
 * measures what an element really draws, and Furniture collects those areas for the fixed
 * controls.
 */
#include "dive/DiveStats.h"
#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "dive/Medusa.h"
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerInventory.h"
#include "dive/PlayerWaterInteractions.h"
#include "e2e/DiveSteps.h"
#include "engine/core/FindObjects.h"
#include "engine/math/Rect.h"
#include "engine/media/Screen.h"
#include "engine/media/Volume.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"
#include "ui/LabelLocalization.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::SceneIndexConsts;
using test::GameDriver;

class DiveE2ETest : public ::testing::Test {
 protected:
  // A fatal failure in here keeps the test body from running, so the tests can use `tank` without
  // checking it. The pointer belongs to the scene and is of no use once the dive has been left.
  void SetUp() override {
    game.Start();
    game.RunSeconds(0.2);
    game.Tap(GameDriver::T("consent_accept"));  // a new player dives first
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
    test::WaitForTheDiveStart(game);
    tank = test::Diver(game).GetComponent<game::PlayerHydrogen>();
    ASSERT_TRUE(tank);
  }
  GameDriver game;
  game::PlayerHydrogen* tank = nullptr;
};

TEST_F(DiveE2ETest, SwimmingDownWithTheKeysTheGaugeShowsTheDepthAndTheTankDrainsByTheRule) {
  const float startY = test::DiverPosition(game).y;
  test::Swim(game, {0.0f, -1.0f}, 1.5);
  // Gives the diver a second to lose speed after the keys are released.
  game.RunSeconds(1.0);
  const float y = test::DiverPosition(game).y;
  EXPECT_LT(y, startY - 3.0f);
  // Depth is the distance from y = 8, so a diver at y = 3 is 5 deep. Beyond the rated depth the
  // drain of 0.5 a second would not be the figure to expect.
  ASSERT_LT(std::abs(8.0f - y), game::RatedDepth()) << "the check below assumes the suit's rated depth";

  // Floating within the suit's rating for 10 s uses 0.5 a second, and once the diver
  // has come to rest the gauge reads the depth of where it floats. The jellyfish below
  // the boat are taken out first: their stings would take air too.
  for (game::FishPresenter* fish : engine::FindObjectsOfType<game::FishPresenter>()) {
    if (fish->Part<game::Medusa>()) engine::Destroy(fish->gameObject());
  }
  const float before = tank->HydrogenAmount();
  game.RunSeconds(10.0);
  // Ten seconds at 0.5 a second take 5 from the tank.
  EXPECT_NEAR(tank->HydrogenAmount(), before - 5.0f, 0.1f);
  // The gauge drops the fraction, so 57.9 reads as 57.
  EXPECT_EQ(game.TextAt("Canvas/InfoPanel/Oxygen"), std::to_string(static_cast<int>(tank->HydrogenAmount())));
  // The position is read again because the diver may have drifted during the ten seconds.
  const float depth = std::abs(8.0f - test::DiverPosition(game).y);
  EXPECT_EQ(game.TextAt("Canvas/InfoPanel/Depth"),
            fmt::format("{:.1f}{}", depth, game::LabelLocalization::Translate("depth_unit")));
  EXPECT_EQ(game.TextAt("Canvas/InfoPanel/DepthName"), GameDriver::T("normal_depth"));
}

TEST_F(DiveE2ETest, HoldingStillAtABarrelRefillsTheTank) {
  engine::GameObject* barrel = game.Find("AirBarrel");
  ASSERT_TRUE(barrel);
  const engine::Vector3 at = barrel->transform().position();
  ASSERT_TRUE(test::SwimTo(game, {at.x, at.y}, 0.8f));
  // Set after the swim, so that the air used on the way does not count. From 30 % the refill ends
  // near 80 %, short of a full tank, so a cap cannot hide a wrong amount.
  tank->SetHydrogenAmount(tank->MaxAmount() * 0.3f);
  game.PressKey(engine::Key::E);
  EXPECT_TRUE(test::Diver(game).GetComponent<game::PlayerWaterInteractions>()->Waiting());
  // The hold control's ring shows the key's hold too.
  const engine::Image* ring = game.Find("Canvas/HoldButton/Fill")->GetComponent<engine::Image>();
  // The whole hold lasts 2.5 s, so the ring is half full after 1.25 s; the further 1.35 s bring
  // the total to 2.6 s, just past the end.
  game.RunSeconds(1.25);
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.05f);
  game.RunSeconds(1.35);
  EXPECT_EQ(ring->fillAmount(), 0.0f) << "emptied once the hold is over";
  // 30 % + the barrel's 50 %, less what 2.6 s of breathing took.
  EXPECT_NEAR(tank->HydrogenAmount(), tank->MaxAmount() * 0.8f, 2.0f);
  EXPECT_FALSE(test::Diver(game).GetComponent<game::PlayerWaterInteractions>()->Waiting());
}

// The vignettes the renderer draws now (enabled volumes with something to show).
std::vector<const engine::Vignette*> DrawnVignettes() {
  // The pointers lead into the scene's volumes, so callers use them at once and ask again after
  // each frame. Strength is intensity times weight: an intensity of 0.47 at weight 0 draws nothing
  // and is left out.
  std::vector<const engine::Vignette*> drawn;
  for (const engine::Volume* volume : engine::FindObjectsOfType<engine::Volume>())
    if (volume->enabled() && volume->vignette().intensity() * volume->weight() > 0.0f)
      drawn.push_back(&volume->vignette());
  return drawn;
}

TEST_F(DiveE2ETest, LowAirShowsOnePulsingRedVignetteThatARefillTakesAway) {
  tank->SetHydrogenAmount(tank->MaxAmount() * 0.08f);
  // The two extremes start at the wrong ends of the range, so that the first frame replaces both.
  float weakest = 1.0f;
  float strongest = 0.0f;
  for (int frame = 0; frame < 40; ++frame) {
    game.RunFrames(1);
    const std::vector<const engine::Vignette*> drawn = DrawnVignettes();
    // Must be fatal, since the lines below read the first element.
    ASSERT_EQ(drawn.size(), 1u) << "frame " << frame;
    EXPECT_EQ(drawn[0]->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    weakest = std::min(weakest, drawn[0]->intensity());
    strongest = std::max(strongest, drawn[0]->intensity());
  }
  // The pulse swings, and never closes in past its peak: the middle stays clear.
  EXPECT_LT(weakest, 0.42f);
  // Bounds the peak from both sides: the 40 frames have to reach at least 0.46 and may not pass
  // 0.48.
  EXPECT_NEAR(strongest, 0.47f, 0.01f);
  tank->SetHydrogenAmount(tank->MaxAmount());
  game.RunFrames(2);
  EXPECT_TRUE(DrawnVignettes().empty());
}

TEST_F(DiveE2ETest, RunningOutOfAirLeavesTheDiveOnceTheEndScreensCountdownIsOver) {
  // At 0.5 a second this is about one second of air, which leaves roughly eleven of the twelve
  // seconds for the end screen and its countdown.
  tank->SetHydrogenAmount(0.5f);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI, 12.0));
  // The ladder leads to the same scene, so the log is what shows that the dive ended for lack of
  // air.
  EXPECT_TRUE(game.Log().Contains("out of air: the end screen opens"));
}

TEST_F(DiveE2ETest, TheBoatsLadderTakesTheDiverOut) {
  test::LeaveAtTheLadder(game);
  EXPECT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI, 3.0));
}

TEST_F(DiveE2ETest, TheBagPanelReadsTheCarriedWeightInTenthsLikeTheCounterFromItsFirstOpening) {
  auto* bag = test::Diver(game).GetComponent<game::PlayerInventory>();
  for (const game::Ingredient* ingredient : game.Setup().catalogues->_ingredientsPreset.Ingredients()) {
    // Looks for a fish whose weight has a visible fraction: 2.3 leaves 0.3 and qualifies, while
    // 4.0 could not show whether the tenths are displayed.
    if (dynamic_cast<const game::Fish*>(ingredient) && std::fmod(ingredient->Weight(), 1.0f) > 0.05f) {
      ASSERT_TRUE(bag->TryAddIngredient(*ingredient, 2));
      break;
    }
  }
  // Also catches a catalogue without such a fish, because the bag would then still weigh 0.
  ASSERT_GT(std::fmod(bag->TotalWeight(), 1.0f), 0.05f) << "the check needs a weight with tenths";
  game.RunFrames(2);
  game.PressKey(engine::Key::Tab);
  game.RunFrames(2);
  const std::string counter = game.TextAt("Canvas/BagButton/Weight");
  EXPECT_NE(counter.find(fmt::format("{:.1f}", bag->TotalWeight())), std::string::npos) << counter;
  // Compares the whole text, so the panel must match the counter in its limit and wording as well
  // as the weight.
  EXPECT_EQ(game.TextAt("Canvas/BagPanel/Window/Weight"), counter);
}

// What an element shows on the screen: the union of the drawn images and texts of its active
// subtree, in screen pixels.
void Footprint(const engine::GameObject& object, std::optional<engine::Rect>& area) {
  // An inactive object ends the walk here, together with everything below it.
  if (!object.activeInHierarchy()) return;
  const auto* rect = object.GetComponent<engine::RectTransform>();
  const auto* image = object.GetComponent<engine::Image>();
  const auto* text = object.GetComponent<engine::Text>();
  // A fully transparent image or an empty text adds no area, but the children of such an object
  // are still visited.
  const bool drawn = (image && image->enabled() && image->color().a > 0.0f) || (text && !text->text().empty());
  if (rect && drawn) {
    const engine::Rect r = rect->screenRect();
    // The first drawn element sets the area and later ones stretch it. Pieces spanning x 0 to 10
    // and 20 to 30 give 0 to 30, so the gap between them counts as occupied.
    area = area ? engine::Rect::MinMaxRect(std::min(area->xMin(), r.xMin()), std::min(area->yMin(), r.yMin()),
                                           std::max(area->xMax(), r.xMax()), std::max(area->yMax(), r.yMax()))
                : r;
  }
  for (const auto& child : object.children()) Footprint(*child, area);
}

// The dive's fixed screen furniture, each with what it shows.
std::vector<std::pair<std::string, engine::Rect>> Furniture(GameDriver& game) {
  std::vector<std::pair<std::string, engine::Rect>> shown;
  for (const char* path : {"Canvas/InfoPanel", "Canvas/BagButton", "Canvas/Joystick", "Canvas/UseButton",
                           "Canvas/TurboButton", "Canvas/AimButton", "Canvas/FireButton", "Canvas/KeysHint",
                           "Canvas/Compass", "Canvas/NewFishInfo"}) {
    const engine::GameObject* object = game.Find(path);
    std::optional<engine::Rect> area;
    if (object) Footprint(*object, area);
    // An element that is absent or draws nothing is left out without a failure, so callers have to
    // check how many came back.
    if (area) shown.emplace_back(path, *area);
  }
  return shown;
}

TEST_F(DiveE2ETest, EveryControlAndGaugeStaysOnTheScreenAndClearOfTheOthersInAnyWindow) {
  // Before a catch the banner waits above the screen.
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{960, 540}}) {
    engine::Screen::SetResolution(width, height);
    game.RunFrames(2);
    // Screen y grows upwards, so a lower edge at or above the window's height means that no part
    // of the banner is visible.
    EXPECT_GE(game.Find("Canvas/NewFishInfo")->GetComponent<engine::RectTransform>()->screenRect().yMin(),
              static_cast<float>(height))
        << width << "x" << height;
  }
  // Aiming, so the trigger shows, with a fresh catch on the banner.
  auto* bag = test::Diver(game).GetComponent<game::PlayerInventory>();
  for (const game::Ingredient* ingredient : game.Setup().catalogues->_ingredientsPreset.Ingredients()) {
    if (dynamic_cast<const game::Fish*>(ingredient)) {
      ASSERT_TRUE(bag->TryAddIngredient(*ingredient, 2));
      break;
    }
  }
  // Just below the suit's rating, so the gauge's glow is on as well.
  auto* body = test::Diver(game).GetComponent<engine::Rigidbody2D>();
  // Places the body directly instead of swimming there. With a rated depth of 20 this gives y =
  // -13, which is 21 deep and so one unit past the rating.
  body->SetPosition({test::DiverPosition(game).x, 8.0f - game::RatedDepth() - 1.0f});
  game.PressKey(engine::Key::Q);
  game.RunSeconds(0.5);
  // These three must be showing, because Furniture would skip a hidden one and the overlap checks
  // would pass without it.
  ASSERT_TRUE(game.Find("Canvas/InfoPanel/Shadow")->activeInHierarchy());
  ASSERT_TRUE(game.Find("Canvas/FireButton")->activeInHierarchy());
  ASSERT_TRUE(game.Find("Canvas/NewFishInfo")->activeInHierarchy());

  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{960, 540},
                                      std::pair{1920, 1080}, std::pair{720, 1600}}) {
    engine::Screen::SetResolution(width, height);
    // Lets the layout follow the new window size before anything is measured.
    game.RunFrames(2);
    const std::string window = std::to_string(width) + "x" + std::to_string(height);
    const auto shown = Furniture(game);
    // At least eight of the ten elements must be drawn, so that an almost empty screen cannot
    // pass.
    EXPECT_GE(shown.size(), 8u) << window;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto& [name, area] = shown[i];
      // Half a pixel of tolerance keeps rounding at the window's edges from counting as leaving
      // it.
      EXPECT_TRUE(area.xMin() >= -0.5f && area.yMin() >= -0.5f && area.xMax() <= static_cast<float>(width) + 0.5f &&
                  area.yMax() <= static_cast<float>(height) + 0.5f)
          << name << " leaves the " << window << " window";
      // Starting after i compares each pair once and nothing with itself: eight elements make 28
      // pairs.
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(area.Overlaps(shown[j].second)) << name << " overlaps " << shown[j].first << " in " << window;
    }
  }
}

}  // namespace
