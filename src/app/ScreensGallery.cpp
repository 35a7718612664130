/*
 * Builds one canvas holding the economy and settings screens over a made-up record. The record
 * comes first, then the wallet and the equipment, and only then are the screens instantiated from
 * their prefabs under a shared root. Later screens take references to earlier ones, so the
 * equipment panel precedes its icon and the shop precedes the gold panel.
 */
#include "app/ScreensGallery.h"

#include "economy/NoRewardedVideo.h"
#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"
#include "economy/UpgradeScreenPrefabs.h"
#include "economy/WalletScreenPrefabs.h"
#include "ui/ScreenElements.h"
#include "ui/SettingsScreenPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "record/PlayerData.h"
#include "scenes/EconomyObjects.h"

#include <memory>

namespace app {
namespace {

constexpr int kGold = 2500;
constexpr int kGems = 30;

void MakeRecord() {
  engine::PlayerPrefs::UseInMemory();
  game::PlayerData::Instance = std::make_unique<game::PlayerData>();
  // Money has to exist before it is dereferenced to set the two amounts below.
  game::PlayerData::Instance->Money.emplace();
  game::PlayerData::Instance->AchievementsData.emplace();
  (*game::PlayerData::Instance->Money)["GoldAmount"] = kGold;
  (*game::PlayerData::Instance->Money)["GemsAmount"] = kGems;
}

}  // namespace

void BuildScreensGallery(const game::Catalogues& catalogues) {
  MakeRecord();
  game::MakeWallet();
  game::MakeEquipment(catalogues._equipment);
  engine::GameObject& canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::Canvas>();
  engine::Transform* root = &canvas.transform();

  auto& panel = engine::Instantiate(
      game::EquipmentUpgradePanelPrefab(catalogues._equipment, std::make_shared<game::NoRewardedVideo>()), root);
  auto& icon = engine::Instantiate(game::EquipmentIconPrefab(engine::Ref<game::EquipmentUpgradePanel>(panel)), root);
  // Below the panel, where the boat puts its equipment button.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&icon.transform())) rect->SetAnchoredPosition({0.0f, -700.0f});
  auto& shop = engine::Instantiate(game::ShopPrefab(catalogues._equipment._exchangeRate), root);
  shop.gameObject().SetActive(false);
  // The gold panel is given the shop, which is why the shop is built first although it starts
  // hidden; the gems panel gets none.
  engine::Instantiate(game::NotEnoughCurrencyPrefab(game::Currency::Gold, engine::Ref<game::Shop>(shop)), root);
  engine::Instantiate(game::NotEnoughCurrencyPrefab(game::Currency::Gems), root);
  auto& settings = engine::Instantiate(game::SettingsScreenPrefab(), root);
  settings.gameObject().SetActive(false);
  engine::Button& openSettings = game::ColoredButton("SettingsButton", root, {-380.0f, -700.0f}, {140.0f, 140.0f},
                                                     engine::Color{0.12f, 0.45f, 0.6f, 1.0f});
  game::Label("Gear", &openSettings.transform(), {0.0f, 0.0f}, {120.0f, 120.0f}, 72.0f).SetText("⚙️");
  engine::Ref<game::SettingsApp> settingsScreen = &settings;
  // The lambda copies the reference, because the local settingsScreen is gone once this function
  // returns while the button lives on.
  openSettings.onClick.Bind(settingsScreen, [settingsScreen] { settingsScreen->gameObject().SetActive(true); }).Release();
  // The open screens cover the buttons that open them; the not-enough panels cover all.
  icon.transform().SetAsFirstSibling();
  // This runs after the icon's call, so the settings button ends up as the first child and the
  // icon as the second.
  openSettings.transform().SetAsFirstSibling();
}

}  // namespace app
