/*
 * Assembles the chest screen in code: a canvas carrying ChestsManager, a dimmer under it, and on
 * that the light, chest, loot row and buttons. Parts the manager works with are stored in its
 * fields as they are made, and the buttons call back into it. The manager sits on the canvas
 * rather than on the screen object, so hiding the screen does not deactivate it.
 */
#include "rewards/ChestScreenPrefab.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/MenuWidgets.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};

engine::Image& Picture(const std::string& name, engine::Transform& parent, Vector2 offset, float size,
                       const std::string& sprite) {
  auto& image = widgets::Element(name, parent, kCentre, offset, {size, size}).AddComponent<engine::Image>();
  image.sprite = sprite;
  // Ignores taps, so pictures laid over the chest do not swallow the tap meant for its button.
  image.raycastTarget = false;
  return image;
}

engine::Prefab<ChestLootView> LootTemplate() {
  // Each call builds a separate item with its own children. It carries both the flat picture and
  // the hat, and Setup or SetupHat decides which one shows.
  return engine::Prefab<ChestLootView>([]() -> engine::GameObject& {
    engine::GameObject& item = engine::CreateUIObject("Loot", nullptr);
    static_cast<engine::RectTransform&>(item.transform()).SetSizeDelta({200.0f, 240.0f});
    auto& view = item.AddComponent<ChestLootView>();
    engine::Image& glow = Picture("Effects", item.transform(), {0.0f, 20.0f}, 200.0f, "chest_light");
    view._effects = &glow.gameObject();
    view._image = &Picture("Image", item.transform(), {0.0f, 20.0f}, 150.0f, "");
    view._hat = &Picture("Hat", item.transform(), {0.0f, 20.0f}, 160.0f, "");
    view._text = &widgets::Label("Amount", item.transform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {200.0f, 60.0f}, "", 44.0f);
    return item;
  });
}

ChestsManager::ChestImages Pictures(const std::string& cover) {
  // The values fill ChestImages by position, so their order must follow its declaration. Only the
  // cover name, used twice, varies between chest kinds.
  return {{0.0f, 0.0f}, {0.0f, -40.0f}, cover, "chest_key", "chest_opened", cover, "chest_lock"};
}

}  // namespace

ChestsManager& BuildChestScreen(IRewardedVideo* video, int sortOrder) {
  engine::GameObject& canvas = widgets::Canvas("ChestScreen", sortOrder);
  auto& chests = canvas.AddComponent<ChestsManager>();
  chests._rewardedVideo = video;
  chests._sprites = {Pictures("chest_default"), Pictures("chest_rare"), Pictures("chest_epic"), Pictures("chest_hat")};
  // Six names to line up with MoneyPictureIndex: 0 and 1 (up to 40) give the plain icon, 2 and 3
  // (up to 480) the pile, 4 and 5 the bag.
  chests._coin = {"currency_gold", "currency_gold", "loot_gold_pile", "loot_gold_pile", "loot_gold_bag", "loot_gold_bag"};
  chests._gem = {"currency_gems", "currency_gems", "loot_gems_pile", "loot_gems_pile", "loot_gems_crown",
                 "loot_gems_crown"};
  chests._lootTemplate = LootTemplate();

  // The dimmer takes every tap meant for the scene behind the chest.
  engine::GameObject& screen = widgets::Fill("Screen", canvas.transform(), Color{0.0f, 0.05f, 0.12f, 0.85f});
  chests._screen = &screen;
  engine::Transform& root = screen.transform();
  widgets::LocalizedLabel("Hint", root, {0.5f, 1.0f}, {0.0f, -260.0f}, {900.0f, 120.0f}, "chest_tap_to_open", 56.0f);
  chests._light = &Picture("Light", root, {0.0f, 80.0f}, 760.0f, "chest_light");

  engine::GameObject& body = widgets::Element("Chest", root, kCentre, {0.0f, 80.0f}, {420.0f, 420.0f});
  // Added directly instead of through Picture, which would turn off raycastTarget and keep taps
  // from the button.
  auto& cover = body.AddComponent<engine::Image>();
  auto& tap = body.AddComponent<engine::Button>();
  tap.targetGraphic = &cover;
  // The callbacks capture this by value, because they run after this function has returned and its
  // locals are gone.
  engine::Ref<ChestsManager> owner = &chests;
  tap.onClick.Bind(owner, [owner] { owner->Open(); }).Release();
  chests._chest = &cover;
  chests._box = &Picture("Box", body.transform(), {0.0f, -60.0f}, 300.0f, "");
  chests._box->gameObject().SetActive(false);
  chests._lock = &Picture("Lock", body.transform(), {0.0f, -40.0f}, 120.0f, "chest_lock");
  chests._key = &Picture("Key", body.transform(), {-350.0f, -35.0f}, 120.0f, "chest_key");

  engine::GameObject& loot = widgets::Element("LootRow", root, kCentre, {0.0f, -330.0f}, {1000.0f, 260.0f});
  auto& row = loot.AddComponent<engine::HorizontalLayoutGroup>();
  // Loot items are 200 wide, so four with three gaps take 872 of the row's 1000; five would need
  // 1096.
  row.spacing = 24.0f;
  row.childAlignment = engine::Alignment::Center;
  chests._layout = &loot;

  chests._defaultButton = &widgets::Button("CloseButton", root, {0.5f, 0.0f}, {0.0f, 200.0f}, {420.0f, 140.0f}, "close",
                                           [owner] {
                                             if (owner) owner->CloseButtonCallback();
                                           })
                               .gameObject();
  chests._videoButton = &widgets::Button("VideoButton", root, {0.5f, 0.0f}, {0.0f, 380.0f}, {620.0f, 140.0f},
                                         "extra_chest_video", [owner] {
                                           if (owner) owner->ShowVideo();
                                         })
                             .gameObject();
  // Runs the same callback as the close button; the manager holds the two separately.
  chests._skipButton = &widgets::Button("SkipButton", root, {1.0f, 1.0f}, {-40.0f, -60.0f}, {200.0f, 100.0f}, "skip",
                                        [owner] {
                                          if (owner) owner->CloseButtonCallback();
                                        })
                            .gameObject();
  screen.SetActive(false);
  return chests;
}

}  // namespace game
