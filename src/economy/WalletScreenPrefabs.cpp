/*
 * Builds the wallet's screens in code: the not-enough window, the gem exchange and the balance
 * display. Each function returns a prefab whose lambda creates the object tree, sets the
 * component's fields and binds any buttons. The shop embeds one balance display for gold and one
 * for gems, and the gold variant of the not-enough window can lead on to the shop. The shop's rows
 * follow the order of its offers, which ties a button's index and its painter to the same offer.
 */
#include "economy/WalletScreenPrefabs.h"

#include "ui/ScreenElements.h"
#include "economy/PlayerMoney.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ButtonPainter.h"
#include "ui/NumberFormat.h"
#include "ui/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

namespace {

// Same values as the gems button colour of the equipment row; change both together to keep gem
// prices looking alike.
const engine::Color kBuyColor{0.46f, 0.28f, 0.72f, 1.0f};
const engine::Color kUnaffordableColor{0.4f, 0.4f, 0.45f, 1.0f};

engine::Button& TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           const std::string& key) {
  engine::Button& button = ColoredButton(name, parent, position, {240.0f, 84.0f}, screen_colors::kButton);
  LocalizedLabel("Label", &button.transform(), {0.0f, 0.0f}, {230.0f, 74.0f}, 30.0f, key);
  return button;
}

// Any currency other than gold gets the gems sprite.
std::string CurrencySprite(Currency currency) { return currency == Currency::Gold ? "currency_gold" : "currency_gems"; }

}  // namespace

engine::Prefab<NotEnoughCurrency> NotEnoughCurrencyPrefab(Currency currency, engine::Ref<Shop> shop) {
  return engine::Prefab<NotEnoughCurrency>([currency, shop]() -> engine::GameObject& {
    engine::GameObject& root = Element(currency == Currency::Gold ? "NotEnoughGold" : "NotEnoughGems", nullptr,
                                       {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* rootRect = root.GetComponent<engine::RectTransform>();
    // With a zero size, anchors at opposite corners stretch the root over its parent, so the
    // dimmer inside has the full area to cover.
    rootRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto& notEnough = root.AddComponent<NotEnoughCurrency>();
    notEnough._currency = currency;

    engine::GameObject& dimmer = Dimmer("Dimmer", &root.transform());
    notEnough._parent = &dimmer;

    engine::GameObject& window = Element("Window", &dimmer.transform(), {0.0f, 0.0f}, {640.0f, 480.0f});
    window.AddComponent<engine::Image>().SetColor(screen_colors::kWindow);
    engine::Transform* self = &window.transform();
    Element("Icon", self, {0.0f, 130.0f}, {140.0f, 140.0f}).AddComponent<engine::Image>().sprite =
        CurrencySprite(currency);
    LocalizedLabel("Message", self, {0.0f, -10.0f}, {580.0f, 110.0f}, 38.0f,
                   currency == Currency::Gold ? "not_enough_gold" : "not_enough_gems");

    // Only the gold window with a shop gets a second button. Close then moves from the centre to
    // -130, opposite the shop button at 130.
    const bool toShop = currency == Currency::Gold && shop;
    engine::Ref<NotEnoughCurrency> owner = &notEnough;
    engine::Button& close = TextButton("CloseButton", self, {toShop ? -130.0f : 0.0f, -170.0f}, "close");
    close.onClick.Bind(owner, [owner] { owner->Close(); }).Release();
    if (toShop) {
      engine::Button& open = TextButton("ShopButton", self, {130.0f, -170.0f}, "shop");
      open.onClick.Bind(owner, [owner, shop] {
        // Closes first so the window is not left over the shop; the shop reference is checked
        // again because it may be gone by the click.
        owner->Close();
        if (shop) shop->gameObject().SetActive(true);
      }).Release();
    }
    // Only the dimmer and the window under it start hidden; the root with the component stays
    // active.
    dimmer.SetActive(false);
    return root;
  });
}

engine::Prefab<Shop> ShopPrefab(std::vector<ExchangeOffer> exchangeRate) {
  return engine::Prefab<Shop>([exchangeRate = std::move(exchangeRate)]() -> engine::GameObject& {
    engine::GameObject& root = Dimmer("Shop", nullptr);
    auto& shop = root.AddComponent<Shop>();
    // Each built shop gets its own copy. It is set before the loop below, which reads the offers
    // from the shop.
    shop._exchangeRate = exchangeRate;
    engine::Ref<Shop> owner = &shop;
    engine::Transform* frame = &ScreenWindow(root, {960.0f, 1260.0f}, "shop");
    Place(engine::Instantiate(BalancePrefab(Currency::Gold), frame), {-200.0f, 450.0f});
    Place(engine::Instantiate(BalancePrefab(Currency::Gems), frame), {200.0f, 450.0f});
    LocalizedLabel("Hint", frame, {0.0f, 360.0f}, {880.0f, 60.0f}, 30.0f, "exchange_gems");
    // The offers reach from 320 down to -540, clear of the hint, which ends at 330. Five rows take
    // 5 × 150 + 4 × 12 = 798 of the 860 units.
    engine::GameObject& offers = Element("Offers", frame, {0.0f, -110.0f}, {880.0f, 860.0f});
    offers.AddComponent<engine::VerticalLayoutGroup>().spacing = 12.0f;

    for (std::size_t i = 0; i < shop._exchangeRate.size(); ++i) {
      const ExchangeOffer offer = shop._exchangeRate[i];
      engine::GameObject& row = Element("Offer" + std::to_string(i), &offers.transform(), {0.0f, 0.0f}, {880.0f, 150.0f});
      row.AddComponent<engine::Image>().SetColor(engine::Color{0.1f, 0.3f, 0.4f, 0.85f});
      engine::Transform* self = &row.transform();
      Element("GoldIcon", self, {-360.0f, 0.0f}, {110.0f, 110.0f}).AddComponent<engine::Image>().sprite =
          "currency_gold";
      NumberText& gold = NumberLabel("Gold", self, {-170.0f, 0.0f}, {240.0f, 80.0f});
      gold._number = static_cast<float>(offer.gold);
      gold._useAbbreviation = false;
      gold._splitByThousends = true;
      gold.GetComponent<engine::Text>()->fontSize = 40.0f;

      engine::Button& button = ColoredButton("BuyButton", self, {290.0f, 0.0f}, {240.0f, 96.0f}, kBuyColor);
      engine::GameObject& buy = button.gameObject();
      auto& image = *buy.GetComponent<engine::Image>();
      Element("GemsIcon", &buy.transform(), {-80.0f, 0.0f}, {56.0f, 56.0f}).AddComponent<engine::Image>().sprite =
          "currency_gems";
      // The price is painted here against the gems; the scene's price painter follows gold.
      NumberLabel("Price", &buy.transform(), {30.0f, 0.0f}, {140.0f, 70.0f})._number = static_cast<float>(offer.gems);
      auto& painter = buy.AddComponent<ButtonPainter>();
      painter._images.push_back(&image);
      painter._normalColor = kBuyColor;
      painter._notAvailableColor = kUnaffordableColor;
      // Added once per offer in loop order, because PaintOffers pairs painter i with offer i;
      // leaving one out would colour the wrong buttons.
      shop._offerPainters.emplace_back(&painter);
      // The index is captured by value, so each button keeps its own offer after the loop moves
      // on.
      const int typeId = static_cast<int>(i);
      button.onClick.Bind(owner, [owner, typeId] { owner->TryPurchaseCoins(typeId); }).Release();
    }
    return root;
  });
}

engine::Prefab<BalanceView> BalancePrefab(Currency currency) {
  // The captured currency chooses the object's name, the sprite and the view's currency, so one
  // builder serves both balances.
  return engine::Prefab<BalanceView>([currency]() -> engine::GameObject& {
    engine::GameObject& root = Element(currency == Currency::Gold ? "GoldBalance" : "GemsBalance", nullptr,
                                       {0.0f, 0.0f}, {320.0f, 84.0f});
    root.AddComponent<engine::Image>().SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.35f});
    auto& view = root.AddComponent<BalanceView>();
    view._currency = currency;
    Element("Icon", &root.transform(), {-115.0f, 0.0f}, {64.0f, 64.0f}).AddComponent<engine::Image>().sprite =
        CurrencySprite(currency);
    NumberText& amount = NumberLabel("Amount", &root.transform(), {35.0f, 0.0f}, {220.0f, 70.0f});
    amount._splitByThousends = true;
    amount._useAbbreviation = false;
    amount.GetComponent<engine::Text>()->fontSize = 38.0f;
    view._amount = &amount;
    return root;
  });
}

}  // namespace game
