/*
 * Builds the boat hub: scene-wide objects first (switcher, wallet, music, equipment), then one
 * canvas filled from back to front. Sibling order decides what covers what, so the scenery comes
 * first, the hub's own widgets next, the overlays above them and the quit dialog above those. The
 * overlays are built early but raised to the end once the reward screens exist. Button and
 * back-key handlers outlive the functions that create them, so they hold engine::Ref handles and
 * test them before use.
 */
#include "scenes/BoatScene.h"

#include "economy/NoRewardedVideo.h"
#include "ui/ScreenElements.h"
#include "economy/UpgradeScreenPrefabs.h"
#include "economy/WalletScreenPrefabs.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/media/MusicSetter.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "quests/QuestsSystem.h"
#include "quests/SequenceQuestViewer.h"
#include "scenes/DailyQuestsScreen.h"
#include "scenes/EconomyObjects.h"
#include "scenes/FishingResultScreen.h"
#include "scenes/RewardScreens.h"
#include "shell/Calendar.h"
#include "shell/InGameTimeView.h"
#include "shell/SceneSwitcher.h"
#include "ui/BackKeyHandler.h"
#include "ui/ClosablePanel.h"
#include "ui/MenuWidgets.h"
#include "ui/NumberText.h"
#include "ui/SettingsScreenPrefab.h"

#include <memory>
#include <vector>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// The alpha of 0.82 lets the scenery show faintly through the top bar and the quest tracker, which
// share this colour.
const Color kBar{0.03f, 0.18f, 0.32f, 0.82f};
const Color kInk{0.08f, 0.12f, 0.2f, 1.0f};
const Color kLight{0.95f, 0.98f, 1.0f, 1.0f};

// `size` is the side of a square box, not the sprite's own size: preserveAspect fits the sprite
// inside it, so a wide or tall sprite leaves part of the square empty.
engine::Image& Picture(engine::Transform& parent, const char* name, const char* sprite, Vector2 anchor, Vector2 offset,
                       float size) {
  auto& image = widgets::Element(name, parent, anchor, offset, {size, size}).AddComponent<engine::Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  return image;
}

// A strip across the whole width of the screen (wider than the design in a landscape
// window), `height` units tall, at the bottom or the top.
engine::GameObject& Band(const char* name, engine::Transform& parent, float edge, float height) {
  engine::GameObject& band = widgets::Element(name, parent, {0.5f, edge}, {}, {0.0f, height});
  auto& rect = static_cast<engine::RectTransform&>(band.transform());
  // With the anchors on both sides of the parent, the zero width given above means no difference
  // from the parent's width, so the strip follows the window. Both anchors share `edge`
  // vertically, so the height stays fixed.
  rect.SetAnchors({0.0f, edge}, {1.0f, edge});
  return band;
}

// Later siblings cover earlier ones, so the order of the calls is the depth of the picture.
// DeepSea, 420 units tall, must follow Sea, 860 units tall, or the taller strip would hide it.
void BuildScenery(engine::Transform& root) {
  widgets::Fill("Sky", root, Color{0.53f, 0.81f, 0.98f, 1.0f});
  Band("Sea", root, 0.0f, 860.0f).AddComponent<engine::Image>().SetColor(Color{0.05f, 0.45f, 0.68f, 1.0f});
  Band("DeepSea", root, 0.0f, 420.0f).AddComponent<engine::Image>().SetColor(Color{0.03f, 0.32f, 0.52f, 1.0f});
  Picture(root, "Sun", "scene_sun", {1.0f, 1.0f}, {-110.0f, -300.0f}, 200.0f);
  Picture(root, "Cloud", "scene_cloud", {0.0f, 1.0f}, {90.0f, -420.0f}, 180.0f);
  Picture(root, "Cloud2", "scene_cloud", {0.5f, 1.0f}, {80.0f, -640.0f}, 130.0f);
  Picture(root, "Gull", "scene_gull", {0.3f, 1.0f}, {0.0f, -760.0f}, 90.0f);
  Picture(root, "Island", "scene_island", {0.12f, 0.0f}, {0.0f, 840.0f}, 150.0f);
  Picture(root, "Boat", "boat_motorboat", {0.5f, 0.0f}, {-40.0f, 720.0f}, 380.0f);
  // Anchors at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width keep the five waves evenly spread however
  // wide the window is.
  for (int i = 0; i < 5; ++i)
    Picture(root, "Wave", "scene_wave", {0.1f + 0.2f * static_cast<float>(i), 0.0f}, {0.0f, 640.0f}, 100.0f);
}

/// The strip along the top: the in-game date and phase, then both balances.
void BuildTopBar(engine::Transform& root, PlayerMoney& wallet) {
  engine::GameObject& bar = Band("TopBar", root, 1.0f, 150.0f);
  bar.AddComponent<engine::Image>().SetColor(kBar);
  Picture(bar.transform(), "CalendarIcon", "ui_calendar", {0.0f, 0.5f}, {30.0f, 0.0f}, 90.0f);
  // Both labels are created empty and handed to the view, which is left to fill them in.
  auto& view = bar.AddComponent<InGameTimeView>();
  view._dateText = widgets::Label("Date", bar.transform(), {0.0f, 0.5f}, {140.0f, 22.0f}, {300.0f, 60.0f}, "", 44.0f,
                                  engine::Alignment::Left);
  view._timeText = widgets::Label("Time", bar.transform(), {0.0f, 0.5f}, {140.0f, -30.0f}, {300.0f, 50.0f}, "", 34.0f,
                                  engine::Alignment::Left);
  view._timeText.Get()->SetColor(Color{0.98f, 0.85f, 0.45f, 1.0f});

  // Lays out one balance and connects it to the wallet. `x` is the right end of the number,
  // measured from the bar's right edge: for gold, -270 puts the 170-unit number between -440 and
  // -270, with its icon placed at -460. The captures by reference are enough because the lambda is
  // called only inside this function.
  const auto balance = [&bar, &wallet](const char* name, Currency currency, const char* sprite, float x) {
    Picture(bar.transform(), name, sprite, {1.0f, 0.5f}, {x - 190.0f, 0.0f}, 70.0f);
    NumberText& amount = NumberLabel(std::string(name) + "Amount", &bar.transform(), {}, {170.0f, 70.0f});
    auto& rect = static_cast<engine::RectTransform&>(amount.gameObject().transform());
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetPivot({1.0f, 0.5f});
    // The position counts from the anchor and pivot set just above, both at the middle of the
    // right side; with a centred pivot the number would shift half its width to the right.
    rect.SetAnchoredPosition({x, 0.0f});
    amount.gameObject().GetComponent<engine::Text>()->fontSize = 44.0f;
    amount.gameObject().GetComponent<engine::Text>()->alignment = engine::Alignment::Left;
    // Only the wallet entry of the same currency drives this number. If the wallet has no such
    // entry, nothing is bound and the label keeps the text it was created with.
    for (const auto& configured : wallet._currencies)
      if (configured->_type == currency)
        configured->_onAmountChange.Bind(engine::Ref<NumberText>(amount), [number = engine::Ref<NumberText>(amount)](std::int32_t value) {
          number.Get()->UpdateNumber(value);
            })
            .Release();
  };
  balance("Gold", Currency::Gold, "currency_gold", -270.0f);
  balance("Gems", Currency::Gems, "currency_gems", -20.0f);
}

/// Under the top bar: the current quest of the main line, its picture and what is left to do.
void BuildQuestTracker(engine::Transform& root) {
  engine::GameObject& tracker = widgets::Element("QuestTracker", root, {0.0f, 1.0f}, {20.0f, -170.0f}, {420.0f, 110.0f});
  auto& back = tracker.AddComponent<engine::Image>();
  back.sprite = "ui_rounded";
  back.SetColor(kBar);
  // The panel, its picture and its text all refuse raycasts, so the tracker is display only and
  // does not take taps meant for what lies beneath it.
  back.raycastTarget = false;
  auto& viewer = tracker.AddComponent<SequenceQuestViewer>();
  // The main quest list is fetched once, while the scene is being built; the viewer then works
  // from what it was given here.
  viewer._list = QuestsSystem::MainQuest();
  engine::GameObject& picture = widgets::Element("Image", tracker.transform(), {0.0f, 0.5f}, {15.0f, 0.0f}, {86.0f, 86.0f});
  auto& image = picture.AddComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  viewer._image = &image;
  engine::Text& text = widgets::Label("Text", tracker.transform(), {0.0f, 0.5f}, {120.0f, 0.0f}, {285.0f, 100.0f}, "", 40.0f,
                                      engine::Alignment::Left);
  text.SetColor(kLight);
  // Quest descriptions vary in length, so the text starts from 40 and may shrink to 22 to stay
  // within its 285 by 100 box.
  text.enableAutoSizing = true;
  text.fontSizeMin = 22.0f;
  text.fontSizeMax = 40.0f;
  text.raycastTarget = false;
  viewer._text = &text;
}

/// The calendar page that turns over when a new day has begun.
void BuildCalendar(engine::Transform& root) {
  engine::GameObject& holder = widgets::Element("Calendar", root, {0.5f, 1.0f}, {0.0f, -190.0f}, {260.0f, 300.0f});
  // The component sits on the holder while `_parrent` is the child page, so the page can be
  // switched off without switching off the component that controls it.
  auto& calendar = holder.AddComponent<Calendar>();
  engine::GameObject& page = widgets::Element("Page", holder.transform(), {0.5f, 0.5f}, {}, {260.0f, 300.0f});
  auto& paper = page.AddComponent<engine::Image>();
  paper.sprite = "ui_rounded";
  paper.SetColor(Color{1.0f, 0.98f, 0.94f, 1.0f});
  // The red strip is created before the month label so that the month is drawn on top of it.
  widgets::Element("Binding", page.transform(), {0.5f, 1.0f}, {}, {260.0f, 60.0f})
      .AddComponent<engine::Image>()
      .SetColor(Color{0.85f, 0.2f, 0.2f, 1.0f});
  calendar._parrent = page;
  calendar._monthNumText =
      widgets::Label("Month", page.transform(), {0.5f, 1.0f}, {0.0f, -8.0f}, {240.0f, 48.0f}, "", 34.0f);
  calendar._dateNumText =
      widgets::Label("DateNumber", page.transform(), {0.5f, 0.5f}, {0.0f, -5.0f}, {240.0f, 130.0f}, "", 110.0f);
  calendar._dateNumText.Get()->SetColor(kInk);
  calendar._dayOfWeekText =
      widgets::Label("DayOfWeek", page.transform(), {0.5f, 0.0f}, {0.0f, 20.0f}, {240.0f, 60.0f}, "", 44.0f);
  calendar._dayOfWeekText.Get()->SetColor(Color{0.85f, 0.2f, 0.2f, 1.0f});
}

// Builds the dialog and returns its dimmer, the root that is switched on and off as a whole. The
// ClosablePanel on it makes the dialog one of the panels the back key can close, so a second press
// of the key acts like the stay button.
engine::GameObject& BuildQuitDialog(engine::Transform& root) {
  engine::GameObject& dimmer = widgets::Fill("QuitDialog", root, Color{0.0f, 0.0f, 0.0f, 0.6f});
  dimmer.AddComponent<ClosablePanel>();
  engine::GameObject& window = widgets::Element("Window", dimmer.transform(), {0.5f, 0.5f}, {}, {760.0f, 420.0f});
  auto& frame = window.AddComponent<engine::Image>();
  frame.sprite = "ui_rounded";
  frame.SetColor(Color{0.06f, 0.24f, 0.38f, 1.0f});
  widgets::LocalizedLabel("Question", window.transform(), {0.5f, 1.0f}, {0.0f, -60.0f}, {700.0f, 140.0f},
                          "quit_question", 52.0f)
      .SetColor(kLight);
  // The stay button needs the dialog after this function has returned, so it captures a Ref and
  // does nothing if the object is gone.
  engine::Ref<engine::GameObject> self(dimmer);
  widgets::Button("StayButton", window.transform(), {0.5f, 0.0f}, {-170.0f, 60.0f}, {300.0f, 120.0f}, "quit_stay",
                  [self] {
                    if (self) self.Get()->SetActive(false);
                  });
  widgets::Button("QuitButton", window.transform(), {0.5f, 0.0f}, {170.0f, 60.0f}, {300.0f, 120.0f}, "quit",
                  [] { engine::Application::Quit(); }, Color{0.93f, 0.42f, 0.36f, 1.0f});
  // Switched off only after the whole window is in place; ConnectBackKey's handler is what shows
  // it.
  dimmer.SetActive(false);
  return dimmer;
}

/// The two ways off the boat: into the water, or along to the bar.
void BuildTravelButtons(engine::Transform& root, SceneSwitcher& switcher) {
  // Both buttons share this handle to the switcher. They are 440 wide and centred 250 to each side
  // of the middle, which leaves a gap of 60 between them.
  engine::Ref<SceneSwitcher> travel(switcher);
  widgets::Button("DiveButton", root, {0.5f, 0.0f}, {-250.0f, 200.0f}, {440.0f, 170.0f}, "boat_dive", [travel] {
    if (travel) travel.Get()->LoadDiveWithInterstitial();
  });
  widgets::Button("BarButton", root, {0.5f, 0.0f}, {250.0f, 200.0f}, {440.0f, 170.0f}, "boat_to_bar", [travel] {
    if (travel) travel.Get()->LoadSushiScene();
  }, Color{0.55f, 0.85f, 0.95f, 1.0f});
}

/// The equipment panel, closed, and the gear icon with its caption that opens it.
engine::GameObject& BuildUpgrades(engine::Transform& root, const EquipmentCatalogue& equipment) {
  // The panel must exist before the icon, because the icon's prefab takes a Ref to the panel it
  // opens. Only the panel is returned: the caller raises it above the hub, while the icon keeps
  // its place underneath.
  auto& panel = engine::Instantiate(EquipmentUpgradePanelPrefab(equipment, std::make_shared<NoRewardedVideo>()), &root);
  panel.gameObject().AddComponent<ClosablePanel>();
  panel.gameObject().SetActive(false);
  auto& icon = engine::Instantiate(EquipmentIconPrefab(engine::Ref<EquipmentUpgradePanel>(panel)), &root);
  auto& iconRect = static_cast<engine::RectTransform&>(icon.gameObject().transform());
  // The anchors are set before the position, since the offset of -110 is measured from the right
  // edge and 330 from mid-height.
  iconRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  iconRect.SetAnchoredPosition({-110.0f, 330.0f});
  // Under the icon, so the caption belongs to the button it names.
  engine::Text& caption = widgets::LocalizedLabel("UpgradesLabel", icon.gameObject().transform(), {0.5f, 0.0f},
                                                  {0.0f, -50.0f}, {180.0f, 50.0f}, "boat_upgrades", 32.0f);
  caption.SetColor(kInk);
  // Longer names ("Снаряжение") shrink rather than run off the edge of the screen.
  caption.enableAutoSizing = true;
  caption.fontSizeMin = 20.0f;
  caption.fontSizeMax = 32.0f;
  return panel.gameObject();
}

/// A closable screen built from `prefab`, closed, and the side button captioned `caption`
/// that opens it, `y` units above the middle of the right edge.
template <class Screen>
Screen& BuildSideScreen(engine::Transform& root, engine::Prefab<Screen> prefab, const char* buttonName,
                        const char* caption, float y, Color color) {
  // Works for a component type that has a prefab and a gameObject(). The callers' `y` values of
  // 110, -20 and -150 are 130 apart, so the 100-unit buttons keep 30 between them. The button
  // stays in the hub layer; the returned screen is what the caller raises.
  Screen& screen = engine::Instantiate(std::move(prefab), &root);
  engine::GameObject& object = screen.gameObject();
  object.AddComponent<ClosablePanel>();
  object.SetActive(false);
  engine::Ref<engine::GameObject> screenObject(object);
  widgets::Button(buttonName, root, {1.0f, 0.5f}, {-20.0f, y}, {180.0f, 100.0f}, caption, [screenObject] {
    if (screenObject) screenObject.Get()->SetActive(true);
  }, color);
  return screen;
}

/// One not-enough panel per currency; the gold one offers the shop. Returns the panels.
std::vector<engine::GameObject*> BuildNotEnoughPanels(engine::Transform& root, Shop& shop) {
  // The gems panel gets an empty Shop Ref, so it has no shop to offer. The order, gold then gems,
  // carries over into the overlay list and so into the drawing order.
  std::vector<engine::GameObject*> panels;
  for (Currency currency : {Currency::Gold, Currency::Gems}) {
    auto& notEnough = engine::Instantiate(
        NotEnoughCurrencyPrefab(currency, currency == Currency::Gold ? engine::Ref<Shop>(shop) : engine::Ref<Shop>()),
        &root);
    panels.push_back(&notEnough.gameObject());
    engine::Ref<NotEnoughCurrency> owner(notEnough);
    // The closable part goes on the panel's `_parent`, and closing is routed through
    // NotEnoughCurrency::Close so that the component handles it itself. Unlike the other overlays,
    // these are not switched off here; their starting state is left to the prefab.
    auto& closable = notEnough._parent.Get()->AddComponent<ClosablePanel>();
    closable._close = [owner] {
      if (owner) owner.Get()->Close();
    };
  }
  return panels;
}

/// The back key closes the top panel; on the bare hub it asks whether to quit.
void ConnectBackKey(engine::GameObject& canvas, engine::GameObject& quitDialog) {
  // The handler runs long after this function returns, so it holds a Ref to the dialog and skips
  // the call if the dialog no longer exists.
  engine::Ref<engine::GameObject> quit(quitDialog);
  auto& back = canvas.AddComponent<BackKeyHandler>();
  back._onNothingOpen.Subscribe([quit] {
    if (quit) quit.Get()->SetActive(true);
  }).Release();
}

}  // namespace

// The wallet has to come before the top bar, which binds its numbers to it, and the switcher
// before the travel buttons. `setup.catalogues` must already be loaded, as it is dereferenced here
// without a test.
void BuildBoatScene(GameSetup& setup) {
  auto& switcher = engine::CreateGameObject("SceneSwitcher").AddComponent<SceneSwitcher>();
  PlayerMoney& wallet = MakeWallet();
  engine::MusicSetter::Create(engine::SoundBank::Current().Clip("music_boat"));
  const EquipmentCatalogue& equipment = setup.catalogues->_equipment;
  MakeEquipment(equipment);

  engine::GameObject& canvas = widgets::Canvas("Canvas");
  engine::Transform& root = canvas.transform();
  BuildScenery(root);
  BuildTopBar(root, wallet);
  BuildQuestTracker(root);
  BuildCalendar(root);
  BuildTravelButtons(root, switcher);

  // The panels sit above the hub; each starts closed.
  std::vector<engine::GameObject*> overlays{&BuildUpgrades(root, equipment)};
  // The shop is kept by reference because the gold not-enough panel needs it further down, so it
  // must be built before BuildNotEnoughPanels.
  Shop& shop = BuildSideScreen(root, ShopPrefab(equipment._exchangeRate), "ShopButton", "shop", 110.0f,
                               Color{0.65f, 0.9f, 0.6f, 1.0f});
  // The order of this list becomes the drawing order when each entry is made the last sibling in
  // turn: equipment, shop, settings, daily quests, then the two not-enough panels on top.
  overlays.push_back(&shop.gameObject());
  overlays.push_back(&BuildSideScreen(root, SettingsScreenPrefab(), "SettingsButton", "settings", -20.0f,
                                      Color{0.85f, 0.85f, 0.9f, 1.0f})
                          .gameObject());
  overlays.push_back(&BuildSideScreen(root, DailyQuestsScreenPrefab(), "QuestsButton", "hub_quests", -150.0f,
                                      Color{0.98f, 0.85f, 0.45f, 1.0f})
                          .gameObject());
  for (engine::GameObject* panel : BuildNotEnoughPanels(root, shop)) overlays.push_back(panel);

  // The diver and the reward buttons belong to the hub, under every panel.
  BuildRewardScreens(root);
  // The panels draw over the hub's buttons, the not-enough panels over the screens that open them.
  for (engine::GameObject* overlay : overlays) overlay->transform().SetAsLastSibling();
  // The dialog is built after the overlays have been raised, so it becomes a later sibling than
  // all of them and covers them when shown.
  ConnectBackKey(canvas, BuildQuitDialog(root));
  // A dive that led here shows its result over the hub.
  BuildFishingResultScreen(40);
}

}  // namespace game
