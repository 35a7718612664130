/*
 * Checks the pop-up that shows how much money was just gained. Each case starts with 100 gold,
 * changes the balance through PlayerMoney and looks at the pop-up a moment later; it must be alive
 * before the change, because it reacts to the change.
 */
#include "WalletFixture.h"

#include "economy/UpgradeScreenPrefabs.h"
#include "engine/core/Prefab.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::Currency;

// `add` is the signed change in gold, and a negative one is a payment.
struct PopUpCase {
  const char* name;
  bool reactOnNegative;
  std::int32_t add;
  bool shown;
};

class PlayerMoneyAddedTest : public test::WalletTest, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(PlayerMoneyAddedTest, ThePopUpCountsUpTheAddedAmountAndIgnoresWhatItShouldNot) {
  const PopUpCase& c = GetParam();
  SetRecord(100, 0);
  MakeWallet();
  game::PlayerMoney::GetCurrency(Currency::Gold)._image = "currency_gold";
  game::PlayerMoneyAdded& popUp = engine::Instantiate(game::PlayerMoneyAddedPrefab());
  popUp._reactOnNegative = c.reactOnNegative;
  StepFrames(1);
  if (c.add > 0) {
    game::PlayerMoney::AddMoney(Currency::Gold, c.add, true);
  } else {
    // The wallet takes positive amounts, so -50 becomes a take of 50, which the 100 gold covers.
    ASSERT_TRUE(game::PlayerMoney::TryTakeMoney(Currency::Gold, -c.add));
  }
  StepSeconds(0.4);
  // A scale of zero is how the pop-up hides, so its size tells whether it is showing.
  EXPECT_EQ(popUp.transform().localScale().x > 0.0f, c.shown);
  if (c.shown) {
    EXPECT_EQ(static_cast<int>(popUp._field->Number()), c.add);
    EXPECT_EQ(popUp._image->sprite, "currency_gold");
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, PlayerMoneyAddedTest,
                         ::testing::Values(PopUpCase{"Addition", false, 250, true}, PopUpCase{"Take", false, -50, false},
                                           PopUpCase{"TakeWhenAsked", true, -50, true}),
                         [](const ::testing::TestParamInfo<PopUpCase>& param) { return std::string(param.param.name); });

}  // namespace
