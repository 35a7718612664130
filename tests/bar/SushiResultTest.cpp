/*
 * Checks the end of a bar evening, from the rules on the list of past results to the screen that
 * pays out the gold. The first tests call the rules directly on hand-made results. The later ones
 * play a whole evening through ServedEvening, which leaves the result screen open with 40 gold
 * pending, and then call Claim with or without a video. FakeVideo answers with the result set
 * beforehand, so each outcome of a video can be chosen.
 */
#include "bar/SushiResultView.h"

#include "bar/BarFixture.h"
#include "bar/SushiResultRules.h"
#include "economy/IRewardedVideo.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Time.h"
#include "record/PlayerData.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::SushiResult;

// Day, served dish ids and revenue are what the rules tests vary; year, month and the remaining
// count stay fixed.
SushiResult Evening(int day, std::vector<std::int32_t> served, std::int32_t revenue) {
  return SushiResult(engine::DateTime(2026, 3, day), std::move(served), 0, revenue);
}

TEST(SushiResultRulesTest, AnEighthEveningDropsTheOldest) {
  std::vector<SushiResult> results;
  for (int day = 1; day <= 8; ++day) game::AppendSushiResult(results, Evening(day, {}, day));
  ASSERT_EQ(results.size(), 7u);
  // Revenue equals the day here, so a front value of 2 shows that day 1 was dropped and the order
  // kept.
  EXPECT_EQ(results.front().Revenue(), 2);
  EXPECT_EQ(results.back().GetDateString(), "03.08");
}

// The last two entries are compared, and a single evening has nothing to rise above. All results
// carry the same date, so their place in the list decides which came before.
TEST(SushiResultRulesTest, ProfitRisesOnlyAboveTheEveningBefore) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> revenues;
    bool rose;
  };
  const Case cases[] = {
      {"first evening", {50}, false},
      {"higher", {50, 60}, true},
      {"equal", {60, 60}, false},
      {"lower", {60, 50}, false},
  };
  for (const Case& c : cases) {
    std::vector<SushiResult> results;
    for (std::int32_t r : c.revenues) results.push_back(Evening(1, {}, r));
    EXPECT_EQ(game::ProfitRose(results), c.rose) << c.name;
  }
}

TEST(SushiResultRulesTest, BestSellersRankByCountAndTiesGoToTheFirstSold) {
  game::Dish a, b, c;
  a._id = 1;
  b._id = 2;
  c._id = 3;
  // In order of serving the ids are 2, 1, 99, 1, 2, 3. Dishes 1 and 2 both reach two, and 2 wins
  // because it was met first, although its id is higher.
  const std::vector<SushiResult> results{Evening(1, {2, 1, 99}, 0), Evening(2, {1, 2, 3}, 0)};
  // The ranking points at the dishes this lookup returns, so they have to outlive it. A null
  // return leaves that id out.
  const auto ranking = game::RankBestSellers(results, [&](std::int32_t id) -> const game::Dish* {
    return id == 1 ? &a : id == 2 ? &b : id == 3 ? &c : nullptr;
  });
  ASSERT_EQ(ranking.size(), 3u) << "an unknown id is skipped";
  EXPECT_EQ(ranking[0].dish, &b) << "two each: b was served first";
  EXPECT_EQ(ranking[0].sold, 2);
  EXPECT_EQ(ranking[1].dish, &a);
  EXPECT_EQ(ranking[2].dish, &c);
  EXPECT_EQ(ranking[2].sold, 1);
}

TEST(SushiResultRulesTest, TheChartLaysFewerThanSevenEveningsFromTheLeft) {
  game::GraphFrame frame;
  frame.width = 700.0f;
  frame.height = 300.0f;
  frame.left = 20.0f;
  frame.right = 40.0f;
  frame.top = 10.0f;
  frame.bottom = 30.0f;
  frame.spacing = 10.0f;
  // The width is always split into seven slots, so three values fill the first three and leave the
  // rest empty.
  const auto bars = game::LayoutSquareGraph(frame, {100.0f, 50.0f, 0.0f});
  ASSERT_EQ(bars.size(), 3u);
  // step = (700 - 60) / 7 = 640 / 7; the first slot's centre is step / 2 + 20 from the left.
  const float step = 640.0f / 7.0f;
  // Positions count from the centre of the frame, which is why half the width, 350, is taken off.
  // The first bar lands at about 45.7 + 20 - 350 = -284.3.
  EXPECT_FLOAT_EQ(bars[0].position.x, step / 2.0f + 20.0f - 350.0f);
  EXPECT_FLOAT_EQ(bars[2].position.x, 2.0f * step + step / 2.0f + 20.0f - 350.0f);
  EXPECT_FLOAT_EQ(bars[0].size.x, step - 10.0f);
  // The height left for bars is 300 - 10 - 30 = 260, and a value of 50 against a largest of 100
  // gets half of it.
  EXPECT_FLOAT_EQ(bars[0].size.y, 260.0f) << "the largest value fills the height between the margins";
  EXPECT_FLOAT_EQ(bars[1].size.y, 130.0f);
  // A bar is placed by its middle: half its height, 65, above the bottom margin of 30, with 150
  // taken off to count from the centre, gives -55.
  EXPECT_FLOAT_EQ(bars[1].position.y, 65.0f - 150.0f + 30.0f);
  EXPECT_FLOAT_EQ(bars[2].size.y, 0.0f);
  EXPECT_FLOAT_EQ(bars[1].colorTime, 0.5f);

  frame.direction = true;
  // With direction set, the colour follows the slot instead of the value: slot 2 out of a last
  // index of 6, though the three values are equal.
  EXPECT_FLOAT_EQ(game::LayoutSquareGraph(frame, {1.0f, 1.0f, 1.0f})[2].colorTime, 2.0f / 6.0f);
  const auto empty = game::LayoutSquareGraph(frame, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(empty[0].size.y, 0.0f) << "all zero: no division by zero";
  EXPECT_FALSE(std::isnan(empty[0].position.y));
}

/// A rewarded video that ends as the test says.
class FakeVideo : public game::IRewardedVideo {
 public:
  // Answers before Show returns, so the outcome of a Claim with a video can be checked on the very
  // next line.
  void Show(const std::string& placement, std::function<void(game::RewardedVideoResult)> onDone) override {
    placements.push_back(placement);
    onDone(result);
  }
  game::RewardedVideoResult result = game::RewardedVideoResult::Watched;
  std::vector<std::string> placements;
};

class SushiResultViewTest : public test::BarTest {
 protected:

  /// A bar whose one guest of the evening is served sashimi (40 gold) and has left.
  Bar ServedEvening(std::int32_t goldBefore = 100) {
    // A test that plays several evenings replaces the screen each time; the frame lets the
    // destruction finish before a new one is built.
    if (_view) {
      engine::Destroy(_view->gameObject());  // with the pause it may still hold
      StepFrames(1);
    }
    (*game::PlayerData::Instance->Money)["GoldAmount"] = goldBefore;
    SetStock(tuna, 10);
    Bar bar = MakeBar(1);
    engine::GameObject& screen = engine::CreateUIObject("Result", nullptr);
    // The screen stays inactive until its references are set, so that the view starts up with all
    // of them in place.
    screen.SetActive(false);
    auto& canvas = screen.AddComponent<engine::Canvas>();
    auto& view = screen.AddComponent<game::SushiResultView>();
    engine::GameObject& panel = engine::CreateGameObject("Panel", &view.transform());
    view._parent = &panel;
    view._canvas = &canvas;
    view._spawner = bar.spawner;
    view._rewardedVideo = &video;
    view._multiplierText = &engine::CreateGameObject("x", &panel.transform()).AddComponent<engine::Text>();
    _view = &view;
    screen.SetActive(true);
    EXPECT_FALSE(canvas.enabled()) << "a hidden screen's canvas is off";
    bar.dishes->AddToMenue(*sashimi, 5);
    bar.spawner->StartSpawn();
    StepSeconds(1.0 + 3.3 + 3.0);  // arrives, orders, cooked
    // Serving takes two interactions in this order, first at -5 and then at 0, and must wait until
    // the dish is cooked.
    StandAt(bar, -5.0f);
    bar.player->TryInteract();
    StandAt(bar, 0.0f);
    bar.player->TryInteract();
    StepSeconds(4.1 + 2.1);  // eats, leaves, the result waits 2 s
    return bar;
  }
  game::SushiResultView& view() { return *_view; }

  FakeVideo video;

 private:
  engine::Ref<game::SushiResultView> _view;
};

TEST_F(SushiResultViewTest, TheEveningIsRecordedAndShownWhenTheLastGuestHasLeft) {
  ServedEvening();
  const auto& results = *game::PlayerData::Instance->SushiResults;
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].ServedItems(), std::vector<std::int32_t>{sashimi->Id()});
  EXPECT_EQ(results[0].Revenue(), 40);
  EXPECT_EQ(results[0].LostCount(), 0);
  EXPECT_TRUE(view()._parent->activeSelf());
  EXPECT_TRUE(view()._canvas->enabled());
  // No video has been watched in this new record, so the higher multiplier of the first video is
  // offered.
  EXPECT_EQ(view()._multiplierText->text(), "x3");
  EXPECT_TRUE(engine::PauseRequest::AnyActive());
  view().Claim(false);
  // The 2 s wait and the 0.3 s closing end at 2.3 s, so 2.4 s is just past both.
  StepSeconds(2.4);
  EXPECT_FALSE(view()._parent->activeSelf()) << "closed 2 s after the collect, in 0.3 s";
  EXPECT_FALSE(view()._canvas->enabled());
  EXPECT_FALSE(engine::PauseRequest::AnyActive());
}

TEST_F(SushiResultViewTest, TheGoldIsCreditedOnceMultipliedOnceAndThenTheBoatLoads) {
  struct Case {
    const char* name;
    bool ad;
    game::RewardedVideoResult video;
    std::int32_t adViewedBefore;
    std::int32_t credited;
  };
  const Case cases[] = {
      {"plain collect", false, game::RewardedVideoResult::Watched, 0, 40},
      {"first video: x3", true, game::RewardedVideoResult::Watched, 0, 120},
      {"later videos: x2", true, game::RewardedVideoResult::Watched, 4, 80},
  };
  for (const Case& c : cases) {
    // The count of videos watched so far picks the multiplier: 0 gives 40 * 3 = 120, and 4 gives
    // 40 * 2 = 80.
    game::PlayerData::Instance->SushiBarAdViewed = c.adViewedBefore;
    game::PlayerData::Instance->SushiResults->clear();
    video.result = c.video;
    Bar bar = ServedEvening(100);
    int clock = 0;
    int boat = 0;
    // The hooks are replaced before the claim, which starts the way to the boat. They hold this
    // round's counters by reference.
    bar.spawner->_hooks.iterateTime = [&] { ++clock; };
    bar.spawner->_hooks.loadBoat = [&] { ++boat; };
    view().Claim(c.ad);
    // The second claim must change nothing: neither the gold nor the count of videos may rise
    // twice.
    view().Claim(c.ad);
    bar.spawner->End(5.0f);  // a stray second hand-back is ignored
    EXPECT_EQ(Gold(), 100 + c.credited) << c.name;
    EXPECT_EQ(Pending(bar), 0) << c.name;
    EXPECT_EQ(game::PlayerData::Instance->SushiResults->back().Revenue(), 40) << "the record keeps the plain revenue";
    // The gold is checked again after the whole closing sequence, because a late second credit
    // would not show right after the claim.
    StepSeconds(5.1 + 9.8);
    EXPECT_EQ(clock, 1) << c.name;
    EXPECT_EQ(boat, 1) << c.name;
    EXPECT_EQ(Gold(), 100 + c.credited) << c.name;
    EXPECT_EQ(game::PlayerData::Instance->SushiBarAdViewed, c.adViewedBefore + (c.ad ? 1 : 0)) << c.name;
  }
}

TEST_F(SushiResultViewTest, NoVideoLeavesTheGoldAloneAndThePlainCollectStillWorks) {
  for (auto result : {game::RewardedVideoResult::NotAvailable, game::RewardedVideoResult::Closed}) {
    game::PlayerData::Instance->SushiBarAdViewed = 0;
    video.result = result;
    Bar bar = ServedEvening(100);
    view()._getMoneyButton = &engine::CreateGameObject("Get").AddComponent<engine::Button>();
    view().Claim(true);
    EXPECT_FALSE(view()._getMoneyButton->interactable);
    // A video that was not watched leaves the 40 gold pending and does not use up the claim, so
    // the plain collect below still brings 100 to 140.
    EXPECT_EQ(Pending(bar), 40);
    StepSeconds(3.1);
    EXPECT_TRUE(view()._getMoneyButton->interactable) << "offered again after 3 s";
    EXPECT_EQ(game::PlayerData::Instance->SushiBarAdViewed, 0);
    view().Claim(false);
    EXPECT_EQ(Gold(), 140);
  }
}

}  // namespace
