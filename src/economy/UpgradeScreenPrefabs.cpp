#include "economy/UpgradeScreenPrefabs.h"

#include "economy/ScreenElements.h"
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

/// A button drawn with `sprite` (a plain tinted rectangle when empty).
engine::Button& PriceButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            const std::string& sprite) {
  engine::GameObject& object = Element(name, parent, position, {180.0f, 72.0f});
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = &image;
  return button;
}

}  // namespace

engine::Prefab<EquipmentUpgradeView> EquipmentUpgradeViewPrefab() {
  return engine::Prefab<EquipmentUpgradeView>([]() -> engine::GameObject& {
    engine::GameObject& root = Element("EquipmentUpgradeRow", nullptr, {0.0f, 0.0f}, {900.0f, 160.0f});
    root.AddComponent<engine::Image>().SetColor(engine::Color{0.05f, 0.2f, 0.3f, 0.85f});
    engine::Transform* self = &root.transform();
    auto& view = root.AddComponent<EquipmentUpgradeView>();
    engine::Ref<EquipmentUpgradeView> row = &view;

    view._icon = &Element("Icon", self, {-380.0f, 0.0f}, {120.0f, 120.0f}).AddComponent<engine::Image>();
    view._nameText = &Label("Name", self, {-160.0f, 45.0f}, {300.0f, 50.0f}, 36.0f);
    view._levelText = &NumberLabel("Level", self, {60.0f, 45.0f}, {120.0f, 50.0f});
    view._descriptionText = &Label("Description", self, {-100.0f, -30.0f}, {420.0f, 90.0f}, 24.0f);
    engine::GameObject& lock = Element("Lock", self, {330.0f, 0.0f}, {90.0f, 90.0f});
    lock.AddComponent<engine::Image>().sprite = "ui_lock";
    lock.SetActive(false);
    view._lock = &lock;

    engine::Button& gold = PriceButton("GoldButton", self, {330.0f, 0.0f}, "");
    view._defaulUpgradeButton = &gold;
    Element("GoldIcon", &gold.transform(), {-60.0f, 0.0f}, {48.0f, 48.0f}).AddComponent<engine::Image>().sprite =
        "currency_gold";
    view._costText = &NumberLabel("Cost", &gold.transform(), {25.0f, 0.0f}, {110.0f, 60.0f});
    gold.onClick.Bind(row, [row] { row->ButtonCallback(); }).Release();

    engine::Button& gems = PriceButton("GemsButton", self, {330.0f, 0.0f}, "");
    view._gemsUpgradeButton = &gems;
    Element("GemsIcon", &gems.transform(), {-60.0f, 0.0f}, {48.0f, 48.0f}).AddComponent<engine::Image>().sprite =
        "currency_gems";
    view._gemsCostText = &NumberLabel("GemsCost", &gems.transform(), {25.0f, 0.0f}, {110.0f, 60.0f});
    gems.onClick.Bind(row, [row] { row->UpgradeByGems(); }).Release();
    gems.gameObject().SetActive(false);

    engine::Button& video = PriceButton("VideoButton", self, {330.0f, 40.0f}, "");
    Label("VideoLabel", &video.transform(), {0.0f, 0.0f}, {170.0f, 60.0f}, 28.0f).SetText("Free");
    view._videoUpgradeButton = &video;
    video.onClick.Bind(row, [row] { row->UpgradeByVideo(); }).Release();
    video.gameObject().SetActive(false);

    // What skipping does belongs to the scene that places the screen.
    engine::Button& skip = PriceButton("SkipButton", self, {330.0f, -45.0f}, "");
    Label("SkipLabel", &skip.transform(), {0.0f, 0.0f}, {170.0f, 60.0f}, 24.0f).SetText("Skip");
    view._skipButton = &skip;
    skip.gameObject().SetActive(false);
    return root;
  });
}

engine::Prefab<EquipmentUpgradePanel> EquipmentUpgradePanelPrefab(const EquipmentCatalogue& catalogue,
                                                                  std::shared_ptr<IRewardedVideo> rewardedVideo) {
  auto toCost = [](const EquipmentCost& record) {
    return EquipmentUpgradePanel::Cost{record.Type, record.IncrementType, record.DefaultPrice, record.PriceIncrment,
                                       record.SpecificCost};
  };
  EquipmentUpgradePanel::Cost defaultCost = toCost(catalogue._defaultCost);
  std::vector<EquipmentUpgradePanel::Cost> specificCost;
  for (const EquipmentCost& record : catalogue._specificCost) specificCost.push_back(toCost(record));
  return engine::Prefab<EquipmentUpgradePanel>(
      [defaultCost, specificCost, rewardedVideo = std::move(rewardedVideo)]() -> engine::GameObject& {
        engine::GameObject& root = Element("EquipmentUpgradePanel", nullptr, {0.0f, 0.0f}, {920.0f, 900.0f});
        auto& layout = root.AddComponent<engine::VerticalLayoutGroup>();
        layout.spacing = 12.0f;
        auto& panel = root.AddComponent<EquipmentUpgradePanel>();
        const engine::Prefab<EquipmentUpgradeView> row = EquipmentUpgradeViewPrefab();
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
      if (owner->_panel) owner->_panel->gameObject().SetActive(true);
    }).Release();
    return root;
  });
}

engine::Prefab<PlayerMoneyAdded> PlayerMoneyAddedPrefab() {
  return engine::Prefab<PlayerMoneyAdded>([]() -> engine::GameObject& {
    engine::GameObject& root = Element("PlayerMoneyAdded", nullptr, {0.0f, 0.0f}, {260.0f, 80.0f});
    auto& popUp = root.AddComponent<PlayerMoneyAdded>();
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
