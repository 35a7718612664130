/*
 * Checks how PlayerMoney changes, refuses, holds back and stores gold and gems. A test sets up a
 * record and usually a wallet, calls the static money methods, then looks at the balance, the
 * events and, through StoredBalance, what a fresh load reads back. A collecting wallet keeps added
 * money pending until SaveCurrencies credits it. Tests that build several wallets in turn destroy
 * each one and step a frame, because a second wallet beside a living one destroys itself.
 */
#include "economy/PlayerMoney.h"
#include "economy/Shop.h"
#include "economy/WalletFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/CatalogueFixture.h"
#include "shell/PlayerDataLoading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

namespace {

using game::Currency;
using game::PlayerMoney;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using Change = std::tuple<Currency, std::int32_t, std::int32_t, bool>;

class CurrencyStorageTest : public test::WalletTest {
 protected:
  // Call this before the change under test; earlier events are not noted. The subscription is
  // stored in the fixture so that it lasts for the rest of the test.
  void Record() {
    _subscription = PlayerMoney::OnMoneyChanged.Subscribe(
        [this](Currency c, std::int32_t total, std::int32_t added, bool onStage) {
          _changes.emplace_back(c, total, added, onStage);
        });
  }
  /// The record as a new process would see it.
  /// The balance the next boot finds, once the frame's saves are written.
  static std::int32_t StoredBalance(const char* key) {
    // Saves wait for the end of a frame and no frame runs here, so without the flush the load
    // would read the older record. Loading goes through PlayerData::Instance, so do not hold on to
    // parts of the earlier record across this call.
    game::PlayerDataSaver::Flush();
    auto catalogues = test::MakeCatalogues();
    game::LoadPlayerData(catalogues->View(), 8000);
    return game::PlayerData::Instance->Money->at(key);
  }

  // In the order the events came: currency, new total, amount added (negative for a take) and
  // whether it went to pending money.
  std::vector<Change> _changes;
  engine::Subscription _subscription;
};

// The cases build on each other and must keep their order: 100 + 25 is 125, then 125 * 1.5 is
// 187.5, which is stored as 188. The gems go from 3 to 1.
TEST_F(CurrencyStorageTest, ABalanceChangeIsSavedAtOnce) {
  SetRecord(100, 3);
  MakeWallet();
  struct Case {
    const char* name;
    void (*change)();
    const char* key;
    std::int32_t stored;
  };
  const Case cases[] = {
      {"add", [] { PlayerMoney::AddMoney(Currency::Gold, 25, false); }, "GoldAmount", 125},
      {"multiply", [] { PlayerMoney::MultiplyMoney(Currency::Gold, 1.5f, false); }, "GoldAmount", 188},
      {"take", [] { ASSERT_TRUE(PlayerMoney::TryTakeMoney(Currency::Gems, 2)); }, "GemsAmount", 1},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(StoredBalance(c.key), c.stored) << c.name;
  }
}

TEST_F(CurrencyStorageTest, ATakeOfExactlyTheBalanceLeavesZeroAndOneMoreOpensThePanel) {
  SetRecord(40, 0);
  MakePanel(Currency::Gold);
  MakeWallet();
  Record();
  EXPECT_TRUE(PlayerMoney::TryTakeMoney(Currency::Gold, 40));
  EXPECT_EQ(Balance(Currency::Gold), 0);
  EXPECT_FALSE(PanelOpen(Currency::Gold));
  EXPECT_FALSE(PlayerMoney::TryTakeMoney(Currency::Gold, 1));
  EXPECT_TRUE(PanelOpen(Currency::Gold));
  EXPECT_TRUE(engine::Time::paused()) << "the panel pauses the game";
  // Only the take that succeeded is announced; the refused one adds no event.
  EXPECT_EQ(_changes, (std::vector<Change>{{Currency::Gold, 0, -40, false}}));
}

TEST_F(CurrencyStorageTest, AFailedTakeNeverChangesABalance) {
  struct Case {
    std::int32_t balance, amount;
  };
  // Negative amounts are refused, so a take cannot add money. Taking 0 from -5 fails because the
  // balance is below the amount. In the last row balance minus amount would be twice kMax and
  // overflow, so the refusal must not depend on that subtraction.
  const Case cases[] = {{10, 11}, {10, -1}, {0, 1}, {0, std::numeric_limits<std::int32_t>::min()}, {-5, 0}, {kMax, -kMax}};
  for (const Case& c : cases) {
    SetRecord(c.balance, 0);
    game::PlayerMoney& wallet = MakeWallet();
    std::vector<std::tuple<Currency, std::int32_t>> failures;
    auto failed = wallet._onFailedToTake.Subscribe([&](Currency t, std::int32_t a) { failures.emplace_back(t, a); });
    EXPECT_FALSE(PlayerMoney::TryTakeMoney(Currency::Gold, c.amount)) << c.balance << " - " << c.amount;
    EXPECT_EQ(Balance(Currency::Gold), c.balance);
    EXPECT_EQ(StoredBalance("GoldAmount"), c.balance);
    // The failure reports the amount as it was asked for, negative values included.
    EXPECT_EQ(failures, (std::vector<std::tuple<Currency, std::int32_t>>{{Currency::Gold, c.amount}}));
    engine::Destroy(wallet.gameObject());
    StepFrames(1);
  }
}

// Starts with 7: 5 goes to pending, doubling makes that 10 and leaves the balance alone, the
// bypass lifts the balance to 10, and the final credit makes it 20.
TEST_F(CurrencyStorageTest, PendingMoneyWaitsForTheSceneToCreditIt) {
  SetRecord(7, 0);
  game::PlayerMoney& wallet = MakeWallet(true);
  Record();
  std::vector<std::tuple<Currency, std::int32_t>> saved;
  auto onSaved = wallet._onCurrencySaved.Subscribe([&](Currency t, std::int32_t a) { saved.emplace_back(t, a); });

  PlayerMoney::AddMoney(Currency::Gold, 5, false);
  EXPECT_EQ(Balance(Currency::Gold), 7);
  EXPECT_EQ(wallet.Pending(Currency::Gold), 5);
  PlayerMoney::MultiplyMoney(Currency::Gold, 2.0f, false);
  EXPECT_EQ(wallet.Pending(Currency::Gold), 10);
  PlayerMoney::AddMoney(Currency::Gold, 3, true);  // bypass goes straight to the balance
  EXPECT_EQ(Balance(Currency::Gold), 10);
  wallet.SaveCurrencies();
  EXPECT_EQ(Balance(Currency::Gold), 20);
  EXPECT_EQ(wallet.Pending(Currency::Gold), 0);
  EXPECT_EQ(StoredBalance("GoldAmount"), 20);

  // Pending changes report the unchanged total of 7 with the flag true; the doubling reports only
  // its gain of 5. SaveCurrencies announces each currency, so gems appear with 0 although nothing
  // was pending.
  EXPECT_EQ(_changes, (std::vector<Change>{{Currency::Gold, 7, 5, true},
                                           {Currency::Gold, 7, 5, true},
                                           {Currency::Gold, 10, 3, false},
                                           {Currency::Gold, 20, 10, false},
                                           {Currency::Gems, 0, 0, false}}));
  EXPECT_EQ(saved, (std::vector<std::tuple<Currency, std::int32_t>>{{Currency::Gold, 10}, {Currency::Gems, 0}}));
}

// Each change would pass the 32-bit range, for example 1000 * 1e7, and must stop at kMax instead
// of wrapping to a negative number. In the pending cases the sum of pending money and the balance
// of 1000 has to saturate as well.
TEST_F(CurrencyStorageTest, BalancesAndPendingMoneySaturateAtThe32BitRange) {
  struct Case {
    const char* name;
    bool collecting;
    void (*change)();
  };
  const Case cases[] = {
      {"add to balance", false, [] { PlayerMoney::AddMoney(Currency::Gold, kMax, false); }},
      {"multiply balance", false, [] { PlayerMoney::MultiplyMoney(Currency::Gold, 1e7f, false); }},
      {"add to pending", true,
       [] {
         PlayerMoney::AddMoney(Currency::Gold, kMax, false);
         PlayerMoney::AddMoney(Currency::Gold, kMax, false);
       }},
      {"multiply pending", true,
       [] {
         PlayerMoney::AddMoney(Currency::Gold, 1000, false);
         PlayerMoney::MultiplyMoney(Currency::Gold, 1e9f, false);
       }},
  };
  for (const Case& c : cases) {
    SetRecord(1000, 0);
    game::PlayerMoney& wallet = MakeWallet(c.collecting);
    c.change();
    // Credits what the collecting cases hold; for the two balance cases nothing is pending and the
    // balance stays put.
    wallet.SaveCurrencies();
    EXPECT_EQ(Balance(Currency::Gold), kMax) << c.name;
    engine::Destroy(wallet.gameObject());
    StepFrames(1);
  }
}

// The old key wins over the record, 321 over 5, while gems have no old key and keep their 9. The
// key has to go afterwards, or the next start would put the old amount back over newer money.
TEST_F(CurrencyStorageTest, AnOldFormatKeyMovesIntoTheRecordAndIsDeleted) {
  SetRecord(5, 9);
  engine::PlayerPrefs::SetInt("GoldAmount", 321);
  MakeWallet();
  EXPECT_EQ(Balance(Currency::Gold), 321);
  EXPECT_EQ(Balance(Currency::Gems), 9);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("GoldAmount"));
  EXPECT_EQ(game::PlayerData::Instance->Money->at("GoldAmount"), 321);
}

TEST_F(CurrencyStorageTest, AddingToACurrencyNoWalletConfiguredDoesNothing) {
  Record();
  PlayerMoney::AddMoney(Currency::Gold, 5, true);
  EXPECT_TRUE(_changes.empty());
  EXPECT_FALSE(PlayerMoney::Inited());
}

TEST_F(CurrencyStorageTest, ASecondWalletDestroysItself) {
  SetRecord(1, 0);
  game::PlayerMoney& first = MakeWallet();
  // A Ref turns false once its object is destroyed, which a plain reference could not show.
  engine::Ref<game::PlayerMoney> second = &MakeWallet();
  StepFrames(1);
  EXPECT_EQ(PlayerMoney::Instance(), &first);
  EXPECT_FALSE(second);
}

// The rows probe the edges of each price: 11 gems fail where 12 buy 1500 gold, and 121 leave 1
// over from a price of 120. A refused exchange must leave both balances alone and open the gems
// panel.
TEST_F(CurrencyStorageTest, TheGemExchangeTakesGemsAndGivesGoldAtOnce) {
  struct Case {
    int row;
    std::int32_t gems;
    bool ok;
    std::int32_t goldAfter, gemsAfter;
  };
  const Case cases[] = {
      {0, 11, false, 50, 11}, {0, 12, true, 1550, 0}, {1, 48, true, 4050, 0},  {2, 119, false, 50, 119},
      {2, 121, true, 12050, 1}, {3, 240, true, 25050, 0}, {4, 489, false, 50, 489}, {4, 500, true, 60050, 10},
  };
  for (const Case& c : cases) {
    SetRecord(50, c.gems);
    game::PlayerData::Instance->AchievementsData->BoughtGoldForCrystals = false;
    MakePanel(Currency::Gems);
    game::PlayerMoney& wallet = MakeWallet(true);  // the exchange never becomes pending money
    engine::GameObject& shopObject = engine::CreateGameObject("Shop");
    auto& shop = shopObject.AddComponent<game::Shop>();
    shop._exchangeRate = test::kExchangeOffers;
    shop.TryPurchaseCoins(c.row);
    EXPECT_EQ(Balance(Currency::Gold), c.goldAfter) << "row " << c.row << " with " << c.gems;
    EXPECT_EQ(Balance(Currency::Gems), c.gemsAfter) << "row " << c.row << " with " << c.gems;
    EXPECT_EQ(PanelOpen(Currency::Gems), !c.ok);
    EXPECT_EQ(game::PlayerData::Instance->AchievementsData->BoughtGoldForCrystals, c.ok);
    // A refused row has opened the panel and paused the game, so it is closed before the objects
    // go and the next row starts unpaused.
    game::NotEnoughCurrency::Registered(Currency::Gems)->Close();
    engine::Destroy(wallet.gameObject());
    engine::Destroy(shopObject);
    engine::Destroy(game::NotEnoughCurrency::Registered(Currency::Gems)->gameObject());
    StepFrames(1);
  }
}

// Pauses must not pile up: two failed takes open the same panel, and a single close has to resume
// the game.
TEST_F(CurrencyStorageTest, ClosingThePanelResumesTheGameEvenAfterTwoFailedTakes) {
  SetRecord(0, 0);
  game::NotEnoughCurrency& panel = MakePanel(Currency::Gold);
  MakeWallet();
  engine::Time::SetTimeScale(0.5f);
  EXPECT_FALSE(PlayerMoney::TryTakeMoney(Currency::Gold, 1));
  EXPECT_FALSE(PlayerMoney::TryTakeMoney(Currency::Gold, 1));
  panel.Close();
  EXPECT_FALSE(engine::Time::paused());
  EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the game's own time scale is left alone";
  EXPECT_FALSE(PanelOpen(Currency::Gold));
}

}  // namespace
