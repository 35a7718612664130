/*
 * Covers the seven-day reward from its rules to its panel: when a claim is due, what each day
 * pays, how the tiles look, and what reaches storage. The live record keeps the index of the last
 * day claimed and the time of that claim. Claiming moves the index on, wrapping after the seventh
 * day, and pays by the new index. Whether a claim is due is a separate question, answered from the
 * record and the time passed in.
 */
#include "../quests/QuestsFixture.h"

#include "engine/json/JsonReader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "record/PlayerDataSaver.h"
#include "rewards/DailyReward.h"
#include "rewards/DailyRewardDayView.h"
#include "rewards/DailyRewardPrefab.h"
#include "rewards/DailyRewardRules.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

class DailyRewardTest : public test::QuestsTest {
 protected:
  static game::DailyRewardData& Record() { return game::PlayerData::Instance->DailyReward; }
  static DateTime Now() { return engine::Time::UtcNow(); }
  // The record as the end of this frame commits it, as a crash right after would leave it.
  static game::PlayerData Stored() {
    // Flushing first makes the stored text current. It is then parsed into a separate object, so
    // the checks see what was written and not the live data.
    game::PlayerDataSaver::Flush();
    game::PlayerData stored;
    engine::FromJson(*engine::PlayerPrefs::Store().FindString(game::PlayerDataSaver::kSaveKey), stored);
    return stored;
  }
};

TEST_F(DailyRewardTest, ANewSaveIsDueAtOnceAndPaysDayOne) {
  // The index counts from 0, so -1 means nothing claimed yet and makes the first claim day 0.
  EXPECT_EQ(Record().LastClaimedIndex, -1);
  ASSERT_TRUE(game::DailyClaimDue(Record(), Now()));
  for (int day = 0; day < 7; ++day) {
    const auto tile = game::DailyRewardTileState(Record().LastClaimedIndex, true, day);
    EXPECT_FALSE(tile.claimed);
    EXPECT_EQ(tile.current, day == 0);
  }
  const std::int32_t gems = Gems();
  EXPECT_EQ(game::ClaimDailyReward(Now()), 0);
  EXPECT_EQ(Gems(), gems + 5);
  EXPECT_FALSE(game::DailyClaimDue(Record(), Now()));
}

TEST_F(DailyRewardTest, DueOnlyAfterMoreThanADay) {
  Record() = game::DailyRewardData(2, Now());
  struct Case {
    double hours;
    bool due;
  };
  // The limit is strict: 24 hours to the dot is still too early. A gap of 400 days is simply due.
  for (const Case c : {Case{23, false}, Case{24, false}, Case{25, true}, Case{24 * 400, true}}) {
    EXPECT_EQ(game::DailyClaimDue(Record(), Now().AddHours(c.hours)), c.due) << c.hours;
  }
}

TEST_F(DailyRewardTest, TheCycleWrapsAfterDaySevenAndPaysEachDay) {
  const struct {
    std::int32_t gold, gems, tank, knife;
  } paid[] = {{0, 5, 0, 0}, {0, 0, 1, 0}, {750, 0, 0, 0}, {0, 55, 0, 0}, {0, 0, 0, 1}, {0, 40, 0, 0}, {0, 120, 0, 0}, {0, 5, 0, 0}};
  // The clock is not moved between these claims, yet each one pays: ClaimDailyReward does not
  // check that a claim is due, so callers must ask DailyClaimDue first. The eighth claim has index
  // 7 % 7 = 0 and pays the 5 gems of day one again.
  for (int claim = 0; claim < 8; ++claim) {
    const std::int32_t gold = Gold();
    const std::int32_t gems = Gems();
    const int tank = game::PlayerEquipment::GetStat(game::EquipmentType::AirTank).Level();
    // Tank and knife rewards raise an equipment level, so they are measured as a change in level,
    // like the wallet.
    const int knife = game::PlayerEquipment::GetStat(game::EquipmentType::Knife).Level();
    EXPECT_EQ(game::ClaimDailyReward(Now()), claim % 7);
    EXPECT_EQ(Gold() - gold, paid[claim].gold) << claim;
    EXPECT_EQ(Gems() - gems, paid[claim].gems) << claim;
    EXPECT_EQ(game::PlayerEquipment::GetStat(game::EquipmentType::AirTank).Level() - tank, paid[claim].tank) << claim;
    EXPECT_EQ(game::PlayerEquipment::GetStat(game::EquipmentType::Knife).Level() - knife, paid[claim].knife) << claim;
  }
  // A claim due after day 7 shows a fresh week with day 1 outlined.
  Record() = game::DailyRewardData(6, Now());
  EXPECT_TRUE(game::DailyRewardTileState(6, true, 0).current);
  EXPECT_FALSE(game::DailyRewardTileState(6, true, 6).claimed);
  // No claim due: days up to the last one claimed, the last one outlined.
  EXPECT_TRUE(game::DailyRewardTileState(2, false, 2).claimed);
  EXPECT_TRUE(game::DailyRewardTileState(2, false, 2).current);
  EXPECT_FALSE(game::DailyRewardTileState(2, false, 3).claimed);
}

TEST_F(DailyRewardTest, ALevelRewardIsStoredTogetherWithItsClaim) {
  game::ClaimDailyReward(Now());
  // The second day pays the air tank level, and 25 hours is past the one-day limit.
  engine::Time::SetUtcNow(Now().AddHours(25));
  game::ClaimDailyReward(Now());
  const game::PlayerData stored = Stored();
  EXPECT_EQ(stored.DailyReward.LastClaimedIndex, 1);
  // The level sits under its own key, outside the player record. If the index were stored without
  // it, a crash could cost the player the reward, and the other way round would let it be claimed
  // twice.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SpellLevel_AirTank"), 2);
}

TEST_F(DailyRewardTest, AClaimTimeInTheFutureCountsAsNow) {
  Record() = game::DailyRewardData(3, Now().AddDays(400));
  EXPECT_FALSE(game::DailyClaimDue(Record(), Now()));
  EXPECT_TRUE(game::ClampClaimTime(Record(), Now()));
  // Two separate readings of the clock are compared here, so the test relies on time standing
  // still between frames.
  EXPECT_EQ(*Record().TryGetDate(), Now());
  EXPECT_EQ(Record().LastClaimedIndex, 3);
  EXPECT_TRUE(game::DailyClaimDue(Record(), Now().AddHours(25))) << "due a day later, not in 400 days";
  // The time was already pulled back, so a second call has nothing to change and reports false.
  EXPECT_FALSE(game::ClampClaimTime(Record(), Now()));
}

// Today's ring marks the reward of each tile without cutting through its caption or
// its amount.
TEST_F(DailyRewardTest, TodaysRingLeavesTheCaptionAndTheAmountClear) {
  game::DailyReward& panel = game::BuildDailyRewardPanel();
  // The rectangles read below depend on the layout, so it has to be brought up to date first.
  engine::UISystem::Refresh();
  ASSERT_EQ(panel._views.size(), 7u);
  const auto rectOf = [](engine::Transform& tile, const char* child) {
    engine::Transform* found = tile.Find(child);
    EXPECT_NE(found, nullptr) << child;
    // A missing child is reported above, and the empty rectangle lets the remaining tiles still be
    // checked.
    return found ? static_cast<engine::RectTransform*>(found)->screenRect() : engine::Rect{};
  };
  for (const auto& view : panel._views) {
    engine::Transform& tile = view->transform();
    const engine::Rect ring = rectOf(tile, "Outline");
    // An empty ring would overlap nothing and let the checks below pass for no reason.
    EXPECT_GT(ring.width, 0.0f);
    for (const char* text : {"DayLabel", "DayNumber", "Amount"})
      EXPECT_FALSE(ring.Overlaps(rectOf(tile, text))) << tile.gameObject().name() << " " << text;
  }
}

}  // namespace
