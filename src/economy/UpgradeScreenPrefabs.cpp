/*
 * Builds the equipment upgrade screen in code: its rows, the panel that holds them, the icon that
 * opens it and the money pop-up. Each function returns a prefab whose lambda creates the object
 * tree, fills the component's references and binds any buttons when it is built. The panel prefab
 * wraps the row prefab, and the panel makes its rows from that. What a lambda needs later is
 * captured by value, so the prefabs do not depend on the caller's arguments staying alive.
 */
#include "economy/UpgradeScreenPrefabs.h"

#include "ui/ScreenElements.h"
#include "economy/WalletScreenPrefabs.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/NumberText.h"

#include <string>
#include <utility>

namespace game {

namespace {

const engine::Color kRowColor{0.07f, 0.27f, 0.38f, 0.92f};
const engine::Color kGoldColor{0.16f, 0.56f, 0.26f, 1.0f};
const engine::Color kGemsColor{0.46f, 0.28f, 0.72f, 1.0f};
const engine::Color kVideoColor{0.93f, 0.52f, 0.1f, 1.0f};
const engine::Color kSkipColor{0.32f, 0.38f, 0.44f, 1.0f};
const engine::Color kLevelColor{1.0f, 0.84f, 0.3f, 1.0f};

/// A price button: the currency's icon and the price beside it.
engine::Button& PriceButton(const std::string& name, engine::Transform* parent, engine::Color color,
                            const std::string& currencySprite, const std::string& costName, engine::Ref<NumberText>& cost) {
  // Around the button's centre the icon spans -83 to -33 and the price -26 to 90, inside the half
  // width of 95.
  engine::Button& button = ColoredButton(name, parent, {330.0f, 0.0f}, {190.0f, 76.0f}, color);
  Element("Icon", &button.transform(), {-58.0f, 0.0f}, {50.0f, 50.0f}).AddComponent<engine::Image>().sprite =
      currencySprite;
  cost = &NumberLabel(costName, &button.transform(), {32.0f, 0.0f}, {116.0f, 60.0f});
  return button;
}

}  // namespace

engine::Prefab<EquipmentUpgradeView> EquipmentUpgradeViewPrefab() {
  return engine::Prefab<EquipmentUpgradeView>([]() -> engine::GameObject& {
    engine::GameObject& root = Element("EquipmentUpgradeRow", nullptr, {0.0f, 0.0f}, {900.0f, 170.0f});
    root.AddComponent<engine::Image>().SetColor(kRowColor);
    engine::Transform* self = &root.transform();
    auto& view = root.AddComponent<EquipmentUpgradeView>();
    engine::Ref<EquipmentUpgradeView> row = &view;

    view._icon = &Element("Icon", self, {-380.0f, 8.0f}, {120.0f, 120.0f}).AddComponent<engine::Image>();
    NumberText& level = NumberLabel("Level", self, {-380.0f, -62.0f}, {130.0f, 40.0f});
    level._localize = true;
    level._header = "level_short";
    level._normalColor = kLevelColor;
    level.GetComponent<engine::Text>()->fontSize = 26.0f;
    level.GetComponent<engine::Text>()->alignment = engine::Alignment::Center;
    view._levelText = &level;
    view._nameText = &Label("Name", self, {-90.0f, 48.0f}, {440.0f, 50.0f}, 36.0f);
    view._descriptionText = &Label("Description", self, {-90.0f, -28.0f}, {440.0f, 96.0f}, 24.0f);
    // The lock takes the place of the buttons, since VisibleUpgradeButtons shows none on a locked
    // row.
    engine::GameObject& lock = Element("Lock", self, {330.0f, 0.0f}, {90.0f, 90.0f});
    lock.AddComponent<engine::Image>().sprite = "ui_lock";
    lock.SetActive(false);
    view._lock = &lock;

    // StatUpgradeView::Cost reads the price back from this label and the purchase charges that
    // number; without the label it would return 0.
    engine::Button& gold = PriceButton("GoldButton", self, kGoldColor, "currency_gold", "Cost", view._costText);
    view._defaulUpgradeButton = &gold;
    // Release gives up the returned subscription rather than storing it; the row is passed to Bind
    // as the owner.
    gold.onClick.Bind(row, [row] { row->ButtonCallback(); }).Release();

    engine::Button& gems = PriceButton("GemsButton", self, kGemsColor, "currency_gems", "GemsCost", view._gemsCostText);
    view._gemsUpgradeButton = &gems;
    gems.onClick.Bind(row, [row] { row->UpgradeByGems(); }).Release();
    // Gold and gems share one position, so only one of them may be active; a new row starts with
    // gold alone.
    gems.gameObject().SetActive(false);

    // Video and skip are shown together: video spans 0 to 72 and skip -72 to -16 around the row's
    // middle, within its half height of 85.
    engine::Button& video = ColoredButton("VideoButton", self, {330.0f, 36.0f}, {190.0f, 72.0f}, kVideoColor);
    LocalizedLabel("VideoLabel", &video.transform(), {0.0f, 0.0f}, {180.0f, 64.0f}, 28.0f, "free_upgrade");
    view._videoUpgradeButton = &video;
    video.onClick.Bind(row, [row] { row->UpgradeByVideo(); }).Release();
    video.gameObject().SetActive(false);

    engine::Button& skip = ColoredButton("SkipButton", self, {330.0f, -44.0f}, {190.0f, 56.0f}, kSkipColor);
    LocalizedLabel("SkipLabel", &skip.transform(), {0.0f, 0.0f}, {180.0f, 50.0f}, 22.0f, "skip_offer");
    view._skipButton = &skip;
    skip.onClick.Bind(row, [row] { row->Skip(); }).Release();
    skip.gameObject().SetActive(false);
    return root;
  });
}

engine::Prefab<EquipmentUpgradePanel> EquipmentUpgradePanelPrefab(const EquipmentCatalogue& catalogue,
                                                                  std::shared_ptr<IRewardedVideo> rewardedVideo) {
  auto toCost = [](const EquipmentCost& record) {
    // The fields are matched by position with Cost. DefaultPrice and PriceIncrment have the same
    // type there, so swapping them could still compile and would change the prices.
    return EquipmentUpgradePanel::Cost{record.Type, record.IncrementType, record.DefaultPrice, record.PriceIncrment,
                                       record.SpecificCost};
  };
  EquipmentUpgradePanel::Cost defaultCost = toCost(catalogue._defaultCost);
  std::vector<EquipmentUpgradePanel::Cost> specificCost;
  for (const EquipmentCost& record : catalogue._specificCost) specificCost.push_back(toCost(record));
  // The cost records are copied into the lambda, so the catalogue may be gone by the time the
  // panel is built. The video service is shared by the panels built from this prefab.
  return engine::Prefab<EquipmentUpgradePanel>(
      [defaultCost, specificCost, rewardedVideo = std::move(rewardedVideo)]() -> engine::GameObject& {
        // The screen covers the scene; its dimmer keeps the clicks from the game behind.
        engine::GameObject& root = Dimmer("EquipmentUpgradePanel", nullptr);
        auto& panel = root.AddComponent<EquipmentUpgradePanel>();
        engine::Transform* self = &ScreenWindow(root, {960.0f, 1320.0f}, "equipment");
        Place(engine::Instantiate(BalancePrefab(Currency::Gold), self), {-200.0f, 480.0f});
        Place(engine::Instantiate(BalancePrefab(Currency::Gems), self), {200.0f, 480.0f});

        // Five rows need 5 × 170 + 4 × 14 = 906 of the 1000 units; a sixth would bring it to 1090.
        engine::GameObject& rows = Element("Rows", self, {0.0f, -110.0f}, {920.0f, 1000.0f});
        auto& layout = rows.AddComponent<engine::VerticalLayoutGroup>();
        layout.spacing = 14.0f;
        // RenderPanel destroys all children of _content and falls back to the panel's own
        // transform when it is unset, which would take the window and balances with it.
        panel._content = &rows.transform();
        const engine::Prefab<EquipmentUpgradeView> row = EquipmentUpgradeViewPrefab();
        // The panel's field expects a prefab of its View type, so this one wraps the equipment
        // row's prefab and passes on the object it builds.
        panel._viewPrefab = engine::Prefab<EquipmentUpgradePanel::View>([row]() -> engine::GameObject& { return row.Build(); });
        panel._defaultCost = defaultCost;
        panel._specificCost = specificCost;
        panel._rewardedVideo = rewardedVideo;
        return root;
      });
}

engine::Prefab<EquipmentIcon> EquipmentIconPrefab(engine::Ref<EquipmentUpgradePanel> panel) {
  return engine::Prefab<EquipmentIcon>([panel]() -> engine::GameObject& {
    engine::GameObject& root = Element("EquipmentIcon", nullptr, {0.0f, 0.0f}, {140.0f, 140.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.sprite = "equipment_diving_suit";
    auto& button = root.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    auto& icon = root.AddComponent<EquipmentIcon>();
    icon._panel = panel;
    engine::GameObject& marker = Element("Notification", &root.transform(), {55.0f, 55.0f}, {40.0f, 40.0f});
    marker.AddComponent<engine::Image>().sprite = "ui_star";
    marker.SetActive(false);
    icon._notification = &marker;
    engine::Ref<EquipmentIcon> owner = &icon;
    button.onClick.Bind(owner, [owner] {
      // The panel may be unset or gone when the click comes. Activating its object enables the
      // panel, which rebuilds its rows with current prices.
      if (owner->_panel) owner->_panel->gameObject().SetActive(true);
    }).Release();
    return root;
  });
}

engine::Prefab<PlayerMoneyAdded> PlayerMoneyAddedPrefab() {
  return engine::Prefab<PlayerMoneyAdded>([]() -> engine::GameObject& {
    engine::GameObject& root = Element("PlayerMoneyAdded", nullptr, {0.0f, 0.0f}, {260.0f, 80.0f});
    auto& popUp = root.AddComponent<PlayerMoneyAdded>();
    // No sprite or amount is set here; the component receives both elements through its fields.
    popUp._image = &Element("Icon", &root.transform(), {-90.0f, 0.0f}, {64.0f, 64.0f}).AddComponent<engine::Image>();
    // The label sits on a child so its own pulse does not fight the pop-up's scale.
    NumberText& field = NumberLabel("Amount", &root.transform(), {30.0f, 0.0f}, {180.0f, 70.0f});
    popUp._field = &field;
    // Canvas units are pixels here: the rise and sink have to be visible at that scale.
    popUp._riseDistance = 20.0f;
    popUp._sinkDistance = 40.0f;
    return root;
  });
}

}  // namespace game
