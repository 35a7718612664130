#include "WalletFixture.h"

#include "economy/WalletScreenPrefabs.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/CatalogueFixture.h"
#include "shell/PlayerDataLoading.h"
#include "ui/ButtonPainter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using game::Currency;

engine::Button& ButtonAt(const engine::Component& root, std::string_view path) {
  engine::Transform* found = root.transform().Find(path);
  EXPECT_NE(found, nullptr) << path;
  return *found->gameObject().GetComponent<engine::Button>();
}

class WalletScreensTest : public test::WalletTest {
 protected:
  /// A wallet over the record's balances with both panels built from their prefabs.
  game::Shop& MakeScreens(std::int32_t gold, std::int32_t gems) {
    SetRecord(gold, gems);
    MakeWallet();
    game::Shop& shop = engine::Instantiate(game::ShopPrefab(test::kExchangeOffers));
    shop.gameObject().SetActive(false);
    _goldPanel = &engine::Instantiate(game::NotEnoughCurrencyPrefab(Currency::Gold, &shop));
    _gemsPanel = &engine::Instantiate(game::NotEnoughCurrencyPrefab(Currency::Gems));
    StepFrames(1);
    return shop;
  }
  static engine::Button& BuyButton(const game::Shop& shop, int row) {
    return ButtonAt(shop, "Offers/Offer" + std::to_string(row) + "/BuyButton");
  }
  static bool Greyed(const engine::Button& button) {
    const auto* painter = button.gameObject().GetComponent<game::ButtonPainter>();
    return button.targetGraphic->color() == painter->_notAvailableColor;
  }

  game::NotEnoughCurrency* _goldPanel = nullptr;
  game::NotEnoughCurrency* _gemsPanel = nullptr;
};

TEST_F(WalletScreensTest, AFailedTakeOpensThePanelAndItsCloseButtonResumesTheGame) {
  MakeScreens(0, 0);
  engine::Time::SetTimeScale(0.5f);
  engine::Tweens::timeScale = 0.75f;
  ASSERT_EQ(game::NotEnoughCurrency::Registered(Currency::Gems), _gemsPanel);
  EXPECT_FALSE(PanelOpen(Currency::Gems));

  EXPECT_FALSE(game::PlayerMoney::TryTakeMoney(Currency::Gems, 1));
  EXPECT_TRUE(_gemsPanel->_parent->activeInHierarchy());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(engine::Tweens::timeScale, 0.0f);
  EXPECT_FALSE(PanelOpen(Currency::Gold));

  ButtonAt(*_gemsPanel, "Dimmer/Window/CloseButton").onClick.Invoke();
  EXPECT_FALSE(PanelOpen(Currency::Gems));
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_EQ(engine::Tweens::timeScale, 0.75f);
}

TEST_F(WalletScreensTest, OnlyTheGoldPanelLeadsToTheShop) {
  game::Shop& shop = MakeScreens(0, 0);
  EXPECT_EQ(_gemsPanel->transform().Find("Dimmer/Window/ShopButton"), nullptr);

  EXPECT_FALSE(game::PlayerMoney::TryTakeMoney(Currency::Gold, 1));
  ButtonAt(*_goldPanel, "Dimmer/Window/ShopButton").onClick.Invoke();
  EXPECT_FALSE(PanelOpen(Currency::Gold));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(shop.gameObject().activeSelf());
}

TEST_F(WalletScreensTest, TheShopHasARowPerOffer) {
  game::Shop& shop = MakeScreens(0, 0);
  EXPECT_EQ(shop.transform().Find("Offers")->childCount(), static_cast<int>(shop._exchangeRate.size()));
}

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
  BuyButton(shop, c.row).onClick.Invoke();

  EXPECT_EQ(Balance(Currency::Gold), c.goldAfter);
  EXPECT_EQ(Balance(Currency::Gems), c.gemsAfter);
  EXPECT_EQ(PanelOpen(Currency::Gems), c.gemsPanelOpen);
  // What a new session reads back, once the frame's saves are written.
  game::PlayerDataSaver::Flush();
  auto catalogues = test::MakeCatalogues();
  game::LoadPlayerData(catalogues->View(), 8000);
  EXPECT_EQ(game::PlayerData::Instance->Money->at("GoldAmount"), c.goldAfter);
  EXPECT_EQ(game::PlayerData::Instance->Money->at("GemsAmount"), c.gemsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalletScreensExchangeTest,
                         ::testing::Values(ExchangeCase{"ExactGems", 12, 0, 1600, 0, false},
                                           ExchangeCase{"LastOffer", 500, 4, 60100, 10, false},
                                           ExchangeCase{"ShortByOne", 47, 1, 100, 47, true}),
                         [](const ::testing::TestParamInfo<ExchangeCase>& param) { return std::string(param.param.name); });

TEST_F(WalletScreensTest, BuyButtonsGreyOutWhileTheGemsCannotPay) {
  game::Shop& shop = MakeScreens(0, 20);
  EXPECT_FALSE(Greyed(BuyButton(shop, 0)));
  EXPECT_TRUE(Greyed(BuyButton(shop, 1)));

  BuyButton(shop, 0).onClick.Invoke();
  EXPECT_TRUE(Greyed(BuyButton(shop, 0)));
  game::PlayerMoney::AddMoney(Currency::Gems, 40, true);
  EXPECT_FALSE(Greyed(BuyButton(shop, 1)));
}

}  // namespace
