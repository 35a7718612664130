#include "economy/WalletScreenPrefabs.h"

#include "economy/ScreenElements.h"
#include "economy/PlayerMoney.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ButtonPainter.h"
#include "ui/LabelLocalization.h"
#include "ui/NumberFormat.h"
#include "ui/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

namespace {

engine::Button& TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           const std::string& key) {
  engine::GameObject& object = Element(name, parent, position, {220.0f, 80.0f});
  auto& image = object.AddComponent<engine::Image>();
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = &image;
  Label("Label", &object.transform(), {0.0f, 0.0f}, {210.0f, 70.0f}, 30.0f).SetText(LabelLocalization::Translate(key));
  return button;
}

std::string CurrencySprite(Currency currency) { return currency == Currency::Gold ? "currency_gold" : "currency_gems"; }

/// Greys the button out while the gems cannot pay `price`.
void PaintPrice(ButtonPainter& painter, std::int32_t price, std::int32_t gems) {
  painter.PaintButton(PriceColor(static_cast<float>(price), gems));
}

}  // namespace

engine::Prefab<NotEnoughCurrency> NotEnoughCurrencyPrefab(Currency currency, engine::Ref<Shop> shop) {
  return engine::Prefab<NotEnoughCurrency>([currency, shop]() -> engine::GameObject& {
    engine::GameObject& root = Element(currency == Currency::Gold ? "NotEnoughGold" : "NotEnoughGems", nullptr,
                                       {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* rootRect = root.GetComponent<engine::RectTransform>();
    rootRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto& notEnough = root.AddComponent<NotEnoughCurrency>();
    notEnough._currency = currency;

    // The dimmer covers the screen and takes every click meant for the game behind it.
    engine::GameObject& dimmer = Element("Dimmer", &root.transform(), {0.0f, 0.0f}, {0.0f, 0.0f});
    dimmer.GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dimmer.AddComponent<engine::Image>().SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    notEnough._parent = &dimmer;

    engine::GameObject& window = Element("Window", &dimmer.transform(), {0.0f, 0.0f}, {640.0f, 480.0f});
    window.AddComponent<engine::Image>().SetColor(engine::Color{0.05f, 0.2f, 0.3f, 0.95f});
    engine::Transform* self = &window.transform();
    Element("Icon", self, {0.0f, 130.0f}, {140.0f, 140.0f}).AddComponent<engine::Image>().sprite =
        CurrencySprite(currency);
    Label("Message", self, {0.0f, -10.0f}, {580.0f, 110.0f}, 36.0f)
        .SetText(LabelLocalization::Translate(currency == Currency::Gold ? "not_enough_gold" : "not_enough_gems"));

    const bool toShop = currency == Currency::Gold && shop;
    engine::Ref<NotEnoughCurrency> owner = &notEnough;
    engine::Button& close = TextButton("CloseButton", self, {toShop ? -130.0f : 0.0f, -170.0f}, "close");
    close.onClick.Bind(owner, [owner] { owner->Close(); }).Release();
    if (toShop) {
      engine::Button& open = TextButton("ShopButton", self, {130.0f, -170.0f}, "shop");
      open.onClick.Bind(owner, [owner, shop] {
        owner->Close();
        if (shop) shop->gameObject().SetActive(true);
      }).Release();
    }
    dimmer.SetActive(false);
    return root;
  });
}

engine::Prefab<Shop> ShopPrefab(std::vector<ExchangeOffer> exchangeRate) {
  return engine::Prefab<Shop>([exchangeRate = std::move(exchangeRate)]() -> engine::GameObject& {
    engine::GameObject& root = Element("Shop", nullptr, {0.0f, 0.0f}, {920.0f, 900.0f});
    root.AddComponent<engine::Image>().SetColor(engine::Color{0.05f, 0.2f, 0.3f, 0.95f});
    auto& shop = root.AddComponent<Shop>();
    shop._exchangeRate = exchangeRate;
    engine::Ref<Shop> owner = &shop;
    engine::GameObject& offers = Element("Offers", &root.transform(), {0.0f, 0.0f}, {880.0f, 860.0f});
    offers.AddComponent<engine::VerticalLayoutGroup>().spacing = 12.0f;

    for (std::size_t i = 0; i < shop._exchangeRate.size(); ++i) {
      const ExchangeOffer offer = shop._exchangeRate[i];
      engine::GameObject& row = Element("Offer" + std::to_string(i), &offers.transform(), {0.0f, 0.0f}, {880.0f, 150.0f});
      row.AddComponent<engine::Image>().SetColor(engine::Color{0.1f, 0.3f, 0.4f, 0.85f});
      engine::Transform* self = &row.transform();
      Element("GoldIcon", self, {-360.0f, 0.0f}, {110.0f, 110.0f}).AddComponent<engine::Image>().sprite =
          "currency_gold";
      NumberLabel("Gold", self, {-170.0f, 0.0f}, {240.0f, 80.0f})._number = static_cast<float>(offer.gold);

      engine::GameObject& buy = Element("BuyButton", self, {290.0f, 0.0f}, {240.0f, 96.0f});
      auto& image = buy.AddComponent<engine::Image>();
      auto& button = buy.AddComponent<engine::Button>();
      button.targetGraphic = &image;
      Element("GemsIcon", &buy.transform(), {-80.0f, 0.0f}, {56.0f, 56.0f}).AddComponent<engine::Image>().sprite =
          "currency_gems";
      // The price is painted here against the gems; the scene's price painter follows gold.
      NumberLabel("Price", &buy.transform(), {30.0f, 0.0f}, {140.0f, 70.0f})._number = static_cast<float>(offer.gems);
      auto& painter = buy.AddComponent<ButtonPainter>();
      painter._images.push_back(&image);
      if (PlayerMoney::Has(Currency::Gems))
        PaintPrice(painter, offer.gems, PlayerMoney::GetCurrency(Currency::Gems).Amount());
      engine::Ref<ButtonPainter> paint = &painter;
      PlayerMoney::OnMoneyChanged
          .Bind(paint, [paint, price = offer.gems](Currency currency, std::int32_t balance, std::int32_t, bool onStage) {
            if (currency == Currency::Gems && !onStage) PaintPrice(*paint, price, balance);
          })
          .Release();
      const int typeId = static_cast<int>(i);
      button.onClick.Bind(owner, [owner, typeId] { owner->TryPurchaseCoins(typeId); }).Release();
    }
    return root;
  });
}

}  // namespace game
