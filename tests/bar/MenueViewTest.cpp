/*
 * Checks what the guest-facing menu shows: which dishes get a sign, the number on it, the
 * out-of-stock marker, and the filling of a row of stars. Dishes go into a DishStorage, the
 * MenueView reads it and hands its entries to its signs in order, and each sign combines its entry
 * with the ingredient stock. Changes reach the signs when a frame runs, so the tests step one
 * before reading them.
 */
#include "bar/MenueView.h"

#include "bar/FoodFixture.h"
#include "bar/StarsView.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::MenueSign;

class MenueViewTest : public test::FoodTest {
 protected:
  // Builds a sign with its icon, number and marker as child objects and sets the references by
  // hand; the parent decides which object the sign belongs to.
  MenueSign& MakeSign(engine::Transform& parent) {
    auto& object = engine::CreateGameObject("sign", &parent);
    auto& sign = object.AddComponent<MenueSign>();
    sign._iconImage = &engine::CreateGameObject("icon", &object.transform()).AddComponent<engine::Image>();
    sign._amountText = &engine::CreateGameObject("amount", &object.transform()).AddComponent<engine::Text>();
    sign._outOfStock = &engine::CreateGameObject("sold out", &object.transform());
    return sign;
  }

  // Per sign: hidden, or its number and "!" when marked out of stock.
  static std::vector<std::string> Signs(const std::vector<MenueSign*>& signs) {
    std::vector<std::string> shown;
    for (const MenueSign* sign : signs) {
      if (!sign->gameObject().activeSelf()) {
        shown.emplace_back("-");
        continue;
      }
      std::string text = sign->_iconImage->enabled() ? sign->_amountText->text() : "no icon";
      if (sign->_outOfStock->activeSelf()) text += "!";
      shown.push_back(text);
    }
    return shown;
  }
};

TEST_F(MenueViewTest, SignsShowTheMenuUpToTheDishesToServeAndFollowTheStock) {
  tea->_icon = "tea";
  SetStock(tuna, 2);
  auto& root = engine::CreateGameObject("bar");
  auto& storage = root.AddComponent<game::DishStorage>();
  storage._menuEverythingOnStart = false;
  storage._maxDishToServe = 4;
  auto& view = engine::CreateGameObject("menu").AddComponent<game::MenueView>();
  view._dishStorage = &storage;
  std::vector<MenueSign*> signs;
  for (int i = 0; i < 5; ++i) {
    signs.push_back(&MakeSign(view.transform()));
    view._signs.emplace_back(signs.back());
  }
  StepFrames(1);
  // Tea needs no ingredients, hence the bare ∞. The rice ball is also on the base menu but there
  // is no rice, so it shows 0 and is marked.
  EXPECT_EQ(Signs(signs), (std::vector<std::string>{"∞", "0/∞!", "-", "-", "-"}));
  EXPECT_EQ(signs[0]->_iconImage->sprite, "tea");

  storage.AddToMenue(*sashimi, 3);
  storage.AddToMenue(*salmonNigiri, 1);
  storage.AddToMenue(*miso, -1);
  StepFrames(1);
  // Sashimi is held to 2 of 3 by the two tuna, and the nigiri has no salmon. With four dishes at
  // most, tea takes the last place and the rice ball drops out.
  EXPECT_EQ(Signs(signs), (std::vector<std::string>{"2/3", "0/1!", "∞", "∞", "-"}))
      << "the evening's dishes first, then the base menu; the fifth entry has no sign to show";
  EXPECT_EQ(signs[3]->_iconImage->sprite, "tea");

  const game::Dish* served = nullptr;
  SetStock(rice, 0);
  storage.RemoveFromoMenue(*salmonNigiri);
  storage.RemoveFromoMenue(*miso);
  ASSERT_TRUE(storage.TryServeRandomDish(served));
  ASSERT_TRUE(storage.TryServeRandomDish(served));
  StepFrames(1);
  // Both servings are sashimi and use up the 2 tuna. One of the 3 is still left to sell, but the
  // stock allows 0, and the smaller number is shown. The removed dishes make room for the base
  // menu to move up.
  EXPECT_EQ(Signs(signs), (std::vector<std::string>{"0/3!", "∞", "0/∞!", "-", "-"}));
}

TEST_F(MenueViewTest, HidingTheIconHidesTheMarkerAndShowingItLeavesTheMarker) {
  auto& sign = MakeSign(engine::CreateGameObject("bar").transform());
  sign.Show({sashimi, 2, 2});  // no tuna: out of stock
  sign.SetIconVisible(true);
  EXPECT_EQ(Signs({&sign}), (std::vector<std::string>{"0/2!"}));
  sign.SetIconVisible(false);
  EXPECT_EQ(Signs({&sign}), (std::vector<std::string>{"no icon"}));
  sign.SetIconVisible(true);
  // The marker was switched off together with the icon, and showing the icon does not work it out
  // again, so the number returns without its "!".
  EXPECT_EQ(Signs({&sign}), (std::vector<std::string>{"0/2"}));
}

TEST_F(MenueViewTest, StarsViewTakesTheImagesOfItsChildrenAndFillsThem) {
  auto& row = engine::CreateGameObject("stars");
  std::vector<engine::Image*> images;
  for (int i = 0; i < 3; ++i) {
    images.push_back(&engine::CreateGameObject("star", &row.transform()).AddComponent<engine::Image>());
  }
  // The images exist before the view is added and are never assigned to it, so it has to find them
  // among its children.
  auto& view = row.AddComponent<game::StarsView>();
  view.RenderStars(1.5f);
  EXPECT_EQ(images[0]->fillAmount(), 1.0f);
  EXPECT_EQ(images[1]->fillAmount(), 0.5f);
  EXPECT_EQ(images[2]->fillAmount(), 0.0f);
  view._stars.clear();
  view.RenderStars(3.0f);
  EXPECT_EQ(images[2]->fillAmount(), 1.0f) << "gathered again when missing";
}

}  // namespace
