/*
 * Plays through the shop and the two not-enough panels on one canvas, built from their prefabs. A
 * failed take opens the panel of the missing currency and freezes game time; the gold panel leads
 * on to the shop, where gems are exchanged for gold. MakeScreens has to run first in each test, as
 * it fills the record, wakes the wallet and sets the panel pointers. The shop starts hidden, so
 * tests that use it directly switch it on.
 */
#include "WalletFixture.h"

#include "economy/WalletScreenPrefabs.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/CatalogueFixture.h"
#include "shell/PlayerDataLoading.h"
#include "ui/ButtonPainter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using game::Currency;

class WalletScreensTest : public test::WalletTest {
 protected:
  /// A wallet over the record's balances with the shop and both panels built from
  /// their prefabs on the screen's canvas, as the boat scene has them.
  game::Shop& MakeScreens(std::int32_t gold, std::int32_t gems) {
    SetRecord(gold, gems);
    MakeWallet();
    game::Shop& shop = engine::Instantiate(game::ShopPrefab(test::kExchangeOffers), &Canvas());
    shop.gameObject().SetActive(false);
    // Only the gold panel is handed the shop, and so only it gets a button leading there.
    _goldPanel = &engine::Instantiate(game::NotEnoughCurrencyPrefab(Currency::Gold, &shop), &Canvas());
    _gemsPanel = &engine::Instantiate(game::NotEnoughCurrencyPrefab(Currency::Gems), &Canvas());
    StepFrames(1);
    return shop;
  }
  static std::string BuyButton(int row) { return "Canvas/Shop/Window/Offers/Offer" + std::to_string(row) + "/BuyButton"; }
  // Compares the colour now on the button with the painter's own "not available" colour, so the
  // check does not depend on a particular shade.
  static bool Greyed(int row) {
    const auto* button = Find(BuyButton(row))->GetComponent<engine::Button>();
    const auto* painter = button->gameObject().GetComponent<game::ButtonPainter>();
    return button->targetGraphic->color() == painter->_notAvailableColor;
  }

  // Both stay null until MakeScreens has run.
  game::NotEnoughCurrency* _goldPanel = nullptr;
  game::NotEnoughCurrency* _gemsPanel = nullptr;
};

TEST_F(WalletScreensTest, AFailedTakeOpensThePanelAndItsCloseButtonResumesTheGame) {
  MakeScreens(0, 0);
  ASSERT_EQ(game::NotEnoughCurrency::Registered(Currency::Gems), _gemsPanel);
  EXPECT_FALSE(PanelOpen(Currency::Gems));

  EXPECT_FALSE(game::PlayerMoney::TryTakeMoney(Currency::Gems, 1));
  EXPECT_TRUE(PanelOpen(Currency::Gems));
  EXPECT_FALSE(PanelOpen(Currency::Gold));
  // Game time is sampled while the panel is open. It must not move over the next three frames and
  // must run again after the panel is closed.
  const double frozen = engine::Time::timeAsDouble();
  StepFrames(3);
  EXPECT_EQ(engine::Time::timeAsDouble(), frozen) << "game time stands still behind the panel";

  input().Click("Canvas/NotEnoughGems/Dimmer/Window/CloseButton");
  EXPECT_FALSE(PanelOpen(Currency::Gems));
  EXPECT_FALSE(engine::Time::paused());
  StepFrames(1);
  EXPECT_GT(engine::Time::timeAsDouble(), frozen);
}

TEST_F(WalletScreensTest, ThePanelTakesTheClicksMeantForTheShopBehindIt) {
  MakeScreens(0, 100);
  Find("Canvas/Shop")->SetActive(true);
  EXPECT_FALSE(game::PlayerMoney::TryTakeMoney(Currency::Gold, 1));
  // The click is refused because something else lies on top of the button, although the button
  // itself is active. The unchanged gems below confirm that no exchange took place.
  EXPECT_THROW(input().Click(BuyButton(0)), std::runtime_error) << "the dimmer covers the shop";
  EXPECT_EQ(Balance(Currency::Gems), 100);
}

TEST_F(WalletScreensTest, OnlyTheGoldPanelLeadsToTheShop) {
  game::Shop& shop = MakeScreens(0, 0);
  EXPECT_EQ(Find("Canvas/NotEnoughGems/Dimmer/Window/ShopButton"), nullptr);

  EXPECT_FALSE(game::PlayerMoney::TryTakeMoney(Currency::Gold, 1));
  // Besides opening the shop, this button has to close the panel and let game time run again.
  input().Click("Canvas/NotEnoughGold/Dimmer/Window/ShopButton");
  EXPECT_FALSE(PanelOpen(Currency::Gold));
  EXPECT_FALSE(engine::Time::paused());
  EXPECT_TRUE(shop.gameObject().activeSelf());
}

TEST_F(WalletScreensTest, TheShopHasARowPerOffer) {
  game::Shop& shop = MakeScreens(0, 0);
  EXPECT_EQ(shop.transform().Find("Window/Offers")->childCount(), static_cast<int>(shop._exchangeRate.size()));
}

// One click on a buy button, starting from 100 gold. The expected balances are checked in the
// wallet and again after the record has been reloaded.
struct ExchangeCase {
  const char* name;
  std::int32_t gems;
  int row;
  std::int32_t goldAfter;
  std::int32_t gemsAfter;
  bool gemsPanelOpen;
};

class WalletScreensExchangeTest : public WalletScreensTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(WalletScreensExchangeTest, ABuyButtonExchangesOnlyWhenTheGemsCoverThePrice) {
  const ExchangeCase& c = GetParam();
  game::Shop& shop = MakeScreens(100, c.gems);
  shop.gameObject().SetActive(true);
  input().Click(BuyButton(c.row));

  EXPECT_EQ(Balance(Currency::Gold), c.goldAfter);
  EXPECT_EQ(Balance(Currency::Gems), c.gemsAfter);
  EXPECT_EQ(PanelOpen(Currency::Gems), c.gemsPanelOpen);
  // What a new session reads back, once the frame's saves are written.
  game::PlayerDataSaver::Flush();
  auto catalogues = test::MakeCatalogues();
  // Replaces the record in memory with what was saved, so the checks below fail if the exchange
  // changed only the live balances.
  game::LoadPlayerData(catalogues->View(), 8000);
  EXPECT_EQ(game::PlayerData::Instance->Money->at("GoldAmount"), c.goldAfter);
  EXPECT_EQ(game::PlayerData::Instance->Money->at("GemsAmount"), c.gemsAfter);
}

// ExactGems spends all 12 gems for 1500 gold, giving 1600. LastOffer spends 490 of 500 and keeps
// 10. ShortByOne has 47 gems for a price of 48, so both balances stay as they were and the gems
// panel opens.
INSTANTIATE_TEST_SUITE_P(Cases, WalletScreensExchangeTest,
                         ::testing::Values(ExchangeCase{"ExactGems", 12, 0, 1600, 0, false},
                                           ExchangeCase{"LastOffer", 500, 4, 60100, 10, false},
                                           ExchangeCase{"ShortByOne", 47, 1, 100, 47, true}),
                         [](const ::testing::TestParamInfo<ExchangeCase>& param) { return std::string(param.param.name); });

TEST_F(WalletScreensTest, BuyButtonsGreyOutWhileTheGemsCannotPay) {
  MakeScreens(0, 20);
  Find("Canvas/Shop")->SetActive(true);
  // 20 gems cover the first offer at 12 but not the second at 48.
  EXPECT_FALSE(Greyed(0));
  EXPECT_TRUE(Greyed(1));

  input().Click(BuyButton(0));
  // 8 gems are left, so the row that was just used turns grey as well.
  EXPECT_TRUE(Greyed(0));
  // 8 + 40 = 48 is exactly the second price. No frame is stepped, so the buttons must repaint as
  // soon as the balance changes.
  game::PlayerMoney::AddMoney(Currency::Gems, 40, true);
  EXPECT_FALSE(Greyed(1));
}

}  // namespace
