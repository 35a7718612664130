/*
 * Drives the equipment upgrade screen as a player would and checks what each click does to the
 * balance, the stored level and the buttons on show. MakeScreen puts balances in the record,
 * builds the wallet, the not-enough panels and the stats table, and instantiates the panel last,
 * since the rows draw on all of them. Tests then reach a row through Row, click it, and compare
 * the wallet, the record, the saved level and the row itself. A purchase rebuilds the rows, so a
 * row has to be looked up again after each click that buys something.
 */
#include "WalletFixture.h"

#include "economy/NoRewardedVideo.h"
#include "economy/PlayerEquipment.h"
#include "economy/UpgradeScreenPrefabs.h"
#include "engine/core/Prefab.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::Currency;
using game::EquipmentType;
using game::EquipmentUpgradePanel;
using game::EquipmentUpgradeView;
using game::PlayerEquipment;

/// A service that always finishes the video.
class WatchingVideo : public game::IRewardedVideo {
 public:
  // Calls back before returning, so the free upgrade has already happened when the click that
  // asked for the video comes back. The placement is kept so that a test can check which one was
  // requested, and how often.
  void Show(const std::string& placement, std::function<void(game::RewardedVideoResult)> onDone) override {
    placements.push_back(placement);
    onDone(game::RewardedVideoResult::Watched);
  }
  std::vector<std::string> placements;
};

// A missing button counts as hidden. Only the button's own active flag is read, so a hidden parent
// would not show up here.
bool Visible(engine::Button* button) { return button && button->gameObject().activeSelf(); }

class EquipmentUpgradePanelTest : public test::WalletTest {
 protected:
  /// Gold and gems in the record, all five stats at `level` (the knife at `knifeLevel`),
  /// Linear prices 100 + 50(L − 1) and the knife's table [0, 40, 90, locked].
  EquipmentUpgradePanel& MakeScreen(std::int32_t gold, std::int32_t gems, int level, int knifeLevel,
                                    std::shared_ptr<game::IRewardedVideo> video = std::make_shared<game::NoRewardedVideo>()) {
    // The record is filled before the wallet is created, so the wallet wakes up to these balances.
    SetRecord(gold, gems);
    MakeWallet();
    MakePanel(Currency::Gold);
    MakePanel(Currency::Gems);
    engine::GameObject& object = engine::CreateGameObject("Equipment");
    // The object stays inactive while the list is filled, so the table wakes with all five stats
    // in place when it is switched on below.
    object.SetActive(false);
    auto& table = object.AddComponent<PlayerEquipment>();
    for (EquipmentType type : {EquipmentType::AirTank, EquipmentType::DivingSuit, EquipmentType::Inventory,
                               EquipmentType::Harpoon, EquipmentType::Knife}) {
      auto stat = std::make_shared<PlayerEquipment::Stat>();
      stat->_type = type;
      stat->_name = "Stat";
      stat->_level = type == EquipmentType::Knife ? knifeLevel : level;
      table._statsList.push_back(stat);
    }
    object.SetActive(true);
    game::EquipmentCatalogue catalogue;
    catalogue._defaultCost = {EquipmentType::AirTank, game::StatIncrementType::Linear, 100, 50, {}};
    // The table is indexed by the current level: a knife at level 1 costs 40, at level 2 it costs
    // 90, and at level 3 it reads -1, which locks the row.
    catalogue._specificCost = {{EquipmentType::Knife, game::StatIncrementType::Linear, 0, 0, {0, 40, 90, -1}}};
    EquipmentUpgradePanel& panel =
        engine::Instantiate(game::EquipmentUpgradePanelPrefab(catalogue, std::move(video)), &Canvas());
    StepFrames(1);
    return panel;
  }
  // The reference is to the row as it stands now. After a purchase it belongs to a replaced row,
  // so call this again instead of keeping it.
  static EquipmentUpgradeView& Row(const EquipmentUpgradePanel& panel, EquipmentType type) {
    return dynamic_cast<EquipmentUpgradeView&>(*panel.ViewOf(type));
  }
  static int Level(EquipmentType type) { return PlayerEquipment::GetStat(type).Level(); }
  /// Clicks a button of the screen where the player sees it.
  void Press(const engine::Ref<engine::Button>& button) { input().Click(button->gameObject()); }
};

// One attempt to buy with gold: the starting state and what must be left afterwards. When `bought`
// is true, goldAfter is gold minus the price; otherwise it equals gold.
struct PurchaseCase {
  const char* name;
  std::int32_t gold;
  EquipmentType type;
  int level;
  bool bought;
  std::int32_t goldAfter;
  bool shown;  // the gold button is on the screen (a locked row has none)
};

class GoldPurchaseTest : public EquipmentUpgradePanelTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(GoldPurchaseTest, TheGoldButtonBuysALevelOnlyWhenTheBalanceCoversAnUnlockedPrice) {
  const PurchaseCase& c = GetParam();
  // No gems are given, so a level gained here can only have been paid for in gold. The case's
  // level also goes to the knife, because either kind of row may be under test.
  EquipmentUpgradePanel& panel = MakeScreen(c.gold, 0, c.level, c.level);
  // A click on a button that is hidden throws, whereas a greyed one that is still on screen takes
  // the click quietly. That is why ShortByOne goes down the first branch and Locked down the
  // second.
  if (c.shown)
    Press(Row(panel, c.type)._defaulUpgradeButton);
  else
    EXPECT_THROW(Press(Row(panel, c.type)._defaulUpgradeButton), std::runtime_error);

  EXPECT_EQ(Balance(Currency::Gold), c.goldAfter);
  // The player record must agree with the wallet straight after the click, with no frame stepped
  // in between.
  EXPECT_EQ((*game::PlayerData::Instance->Money)["GoldAmount"], c.goldAfter);
  EXPECT_EQ(Level(c.type), c.bought ? c.level + 1 : c.level);
  // The fallback of 0 matches none of the levels in the cases, so a level that was never saved
  // fails here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerEquipment::GetStat(c.type).GetSaveString(), 0), Level(c.type));
  // Short of gold, the button is greyed out and takes no click: nothing to warn about.
  EXPECT_FALSE(PanelOpen(Currency::Gold));
  // The rebuilt row shows the new level and its next price.
  EquipmentUpgradeView& row = Row(panel, c.type);
  EXPECT_EQ(static_cast<int>(row._levelText->Number()), Level(c.type));
  EXPECT_EQ(row.Cost(), panel.GetCost(PlayerEquipment::GetStat(c.type)));
}

// ExactBalance and ShortByOne sit on either side of the first linear price of 100. FixedTable pays
// 40 from the knife's table, and Locked has plenty of gold, so only the lock can stop it.
INSTANTIATE_TEST_SUITE_P(Cases, GoldPurchaseTest,
                         ::testing::Values(PurchaseCase{"ExactBalance", 100, EquipmentType::AirTank, 1, true, 0, true},
                                           PurchaseCase{"ShortByOne", 99, EquipmentType::AirTank, 1, false, 99, true},
                                           PurchaseCase{"FixedTable", 40, EquipmentType::Knife, 1, true, 0, true},
                                           PurchaseCase{"Locked", 1000, EquipmentType::Knife, 3, false, 1000, false}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& param) { return std::string(param.param.name); });

// Both balances are far above any price here, so the buttons can be missing only because the knife
// at level 3 is locked.
TEST_F(EquipmentUpgradePanelTest, ALockedRowShowsNoWayToPay) {
  EquipmentUpgradePanel& panel = MakeScreen(1000, 1000, 1, 3);
  EquipmentUpgradeView& row = Row(panel, EquipmentType::Knife);
  EXPECT_TRUE(row.Locked());
  for (engine::Button* button : {row._defaulUpgradeButton.Get(), row._gemsUpgradeButton.Get(),
                                 row._videoUpgradeButton.Get(), row._skipButton.Get()})
    EXPECT_FALSE(Visible(button)) << button->gameObject().name();
}

// The air tank costs 100 and the player has 99 gold and 1 gem. The first rendering keeps the gold
// button, greyed, and the gems button replaces it only after the warning has played.
TEST_F(EquipmentUpgradePanelTest, AnUnaffordableRowWarnsOnceThenOffersTheGemPrice) {
  EquipmentUpgradePanel& panel = MakeScreen(99, 1, 1, 1);
  EquipmentUpgradeView& warned = Row(panel, EquipmentType::AirTank);
  EXPECT_TRUE(Visible(warned.DefaultButton()));
  EXPECT_FALSE(warned.DefaultButton()->interactable);
  EXPECT_FALSE(Visible(warned._gemsUpgradeButton.Get()));
  EXPECT_TRUE(panel.AnimationShowed(EquipmentType::AirTank));

  // Long enough for the warning to finish and the row to swap its buttons.
  StepSeconds(2.5);
  EXPECT_FALSE(Visible(warned.DefaultButton()));
  EXPECT_TRUE(Visible(warned._gemsUpgradeButton.Get()));
  EXPECT_EQ(static_cast<int>(warned._gemsCostText->Number()), 1);  // ceiling(100 / 125)

  // A later rendering goes straight to the gems button.
  panel.gameObject().SetActive(false);
  // Switching the panel off and on renders the rows anew, while the panel still remembers that
  // this stat's warning was shown.
  panel.gameObject().SetActive(true);
  EquipmentUpgradeView& again = Row(panel, EquipmentType::AirTank);
  EXPECT_FALSE(Visible(again.DefaultButton()));
  EXPECT_TRUE(Visible(again._gemsUpgradeButton.Get()));

  // The single gem pays the whole price, so the 99 gold must stay untouched.
  Press(again._gemsUpgradeButton);
  EXPECT_EQ(Balance(Currency::Gems), 0);
  EXPECT_EQ(Balance(Currency::Gold), 99);
  EXPECT_EQ(Level(EquipmentType::AirTank), 2);
}

// The parameter says whether the video service plays a video to its end (true) or has none to
// offer (false).
class VideoOfferTest : public EquipmentUpgradePanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VideoOfferTest, TheThirdUpgradeAfterTheTutorialOffersOneVideoUpgradeOnEveryRowButTheKnife) {
  const bool watched = GetParam();
  {
    // Set before the screen is built, because the number of upgrades that lead to the offer
    // depends on it: three once the tutorial is over, one before that.
    game::PlayerData::Instance->TutorialFinished = true;
    auto watching = std::make_shared<WatchingVideo>();
    std::shared_ptr<game::IRewardedVideo> service = watching;
    if (!watched) service = std::make_shared<game::NoRewardedVideo>();
    // The three harpoon upgrades cost 100 + 150 + 200 = 450, so 10000 gold never runs short and
    // every gold button stays clickable.
    EquipmentUpgradePanel& panel = MakeScreen(10000, 0, 1, 1, service);
    // The check comes before each click: no offer may appear ahead of the first, second or third
    // upgrade.
    for (int upgrade = 0; upgrade < 3; ++upgrade) {
      EXPECT_FALSE(Row(panel, EquipmentType::Harpoon).IsVideoUpgrade());
      Press(Row(panel, EquipmentType::Harpoon)._defaulUpgradeButton);
    }
    for (EquipmentType type : {EquipmentType::AirTank, EquipmentType::DivingSuit, EquipmentType::Inventory,
                               EquipmentType::Harpoon}) {
      EXPECT_TRUE(Row(panel, type).IsVideoUpgrade());
      EXPECT_TRUE(Visible(Row(panel, type)._skipButton.Get()));
      EXPECT_FALSE(Visible(Row(panel, type).DefaultButton()));
    }
    EXPECT_FALSE(Row(panel, EquipmentType::Knife).IsVideoUpgrade());
    EXPECT_TRUE(Visible(Row(panel, EquipmentType::Knife).DefaultButton()));

    // Taken after the paid upgrades, so the comparison below shows that the video route costs no
    // gold whether or not a video was played.
    const std::int32_t gold = Balance(Currency::Gold);
    Press(Row(panel, EquipmentType::AirTank)._videoUpgradeButton);
    EXPECT_EQ(Balance(Currency::Gold), gold);
    EXPECT_EQ(Level(EquipmentType::AirTank), watched ? 2 : 1);
    // Either way the offer is over: a watched video spent it, a missing one withdraws it.
    EXPECT_FALSE(Row(panel, EquipmentType::DivingSuit).IsVideoUpgrade());
    EXPECT_TRUE(Visible(Row(panel, EquipmentType::DivingSuit).DefaultButton()));
    if (watched) {
      // Comparing the whole list also proves that the service was asked exactly once.
      EXPECT_EQ(watching->placements, std::vector<std::string>{"BonusReefUpgrade"});
    } else {
      EXPECT_TRUE(log().Contains("no rewarded video available for BonusReefUpgrade"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Services, VideoOfferTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Watched" : "NoVideo"; });

// The tutorial is not marked as finished here, so a single upgrade is enough to bring the offer.
TEST_F(EquipmentUpgradePanelTest, SkippingTheVideoOfferBringsThePricesBackForTheVisit) {
  EquipmentUpgradePanel& panel = MakeScreen(10000, 0, 1, 1);
  Row(panel, EquipmentType::Harpoon)._defaulUpgradeButton->onClick.Invoke();
  ASSERT_TRUE(Row(panel, EquipmentType::AirTank).IsVideoUpgrade());
  // Skipping on one row withdraws the offer from the others too, which is why the air tank is
  // checked along with the inventory.
  Row(panel, EquipmentType::Inventory)._skipButton->onClick.Invoke();
  for (EquipmentType type : {EquipmentType::AirTank, EquipmentType::Inventory}) {
    EXPECT_FALSE(Row(panel, type).IsVideoUpgrade());
    EXPECT_FALSE(Visible(Row(panel, type)._skipButton.Get()));
    EXPECT_TRUE(Visible(Row(panel, type).DefaultButton()));
  }
  // A further purchase must not bring the offer back once it has been skipped.
  Row(panel, EquipmentType::AirTank)._defaulUpgradeButton->onClick.Invoke();
  EXPECT_FALSE(Row(panel, EquipmentType::DivingSuit).IsVideoUpgrade()) << "the offer stays turned down";
}

// With 99 gold every linear price of 100 is one coin out of reach, and the knife is locked.
TEST_F(EquipmentUpgradePanelTest, TheIconMarksAnAffordableUpgrade) {
  EquipmentUpgradePanel& panel = MakeScreen(99, 0, 1, 3);
  game::EquipmentIcon& icon = engine::Instantiate(game::EquipmentIconPrefab(&panel));
  StepFrames(1);
  EXPECT_FALSE(icon._notification->activeSelf());  // the locked knife does not count
  // One coin makes 100, the exact price. No frame is stepped before the check, so the icon has to
  // react to the balance change itself.
  game::PlayerMoney::AddMoney(Currency::Gold, 1, true);
  EXPECT_TRUE(icon._notification->activeSelf());
}

// Each purchase rebuilds every row while the old rows' pulses are still running; the
// tween pool must hand out every slot once, or steps land in two sequences.
TEST_F(EquipmentUpgradePanelTest, RepeatedPurchasesKeepTheTweensApart) {
  // The three purchases cost 100 + 150 + 200 = 450 of the 1000 gold and take the air tank from
  // level 1 to 4.
  EquipmentUpgradePanel& panel = MakeScreen(1000, 0, 1, 1);
  for (int purchase = 0; purchase < 3; ++purchase) {
    StepFrames(2);
    // Invoking onClick directly works even while the gold button is hidden, as it is once the
    // first purchase here has brought the video offer.
    Row(panel, EquipmentType::AirTank)._defaulUpgradeButton->onClick.Invoke();
  }
  StepFrames(2);
  EXPECT_EQ(Level(EquipmentType::AirTank), 4);
  EXPECT_FALSE(log().Contains("tween:", engine::LogLevel::Error));
}

}  // namespace
