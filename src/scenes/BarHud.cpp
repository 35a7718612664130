/*
 * Assembles the bar's screen in code and connects it to the evening's spawner, the player and the
 * trash bin. BuildBarHud creates a canvas with a centred hud area, fills it with counters, timer,
 * buttons, dish panel and countdown, and hands these objects to the components that work with
 * them. From then on data arrives through events: the spawner's counters feed the numbers, its
 * start, end and countdown events reach the view and the countdown, and the player's dish change
 * redraws the dish panel. Counters, timer, trash button and dish panel start inactive.
 */
#include "scenes/BarHud.h"

#include "bar/BarPlayerInput.h"
#include "bar/CustomersSpawnerView.h"
#include "bar/EventTimer.h"
#include "bar/PlayerDishPanel.h"
#include "bar/SpawnerCountdown.h"
#include "bar/UseHoldButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BarResultScreen.h"
#include "scenes/DailyQuestsListScreen.h"
#include "ui/MenuWidgets.h"
#include "ui/NumberText.h"

#include <fmt/format.h>

#include <string>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Translucent backdrop shared by the counters and the dish panel.
const Color kPanel{0.06f, 0.1f, 0.16f, 0.78f};
const Color kCream{1.0f, 0.96f, 0.86f, 1.0f};

/// A caption over a number that follows one of the flow's counters.
void Counter(engine::Transform& parent, const std::string& name, float x, const std::string& key,
             engine::Event<std::int32_t>& counter) {
  // Four such boxes stand 250 apart from -375 to 375; being 240 wide, they leave gaps of 10 and
  // span 990 of the panel's 1020.
  engine::GameObject& box = widgets::Element(name, parent, {0.5f, 0.5f}, {x, 0.0f}, {240.0f, 150.0f});
  widgets::LocalizedLabel("Caption", box.transform(), {0.5f, 1.0f}, {0.0f, -8.0f}, {236.0f, 52.0f}, key, 34.0f)
      .SetColor(kCream);
  engine::Text& value = widgets::Label("Value", box.transform(), {0.5f, 0.0f}, {0.0f, 8.0f}, {236.0f, 80.0f}, "0", 64.0f);
  value.SetColor(Color::white);
  engine::Ref<engine::Text> shown = &value;
  // The handler uses the label without a test, relying on Bind to tie it to that label; the handle
  // Bind returns is not kept here.
  counter.Bind(shown, [shown](std::int32_t count) { shown->SetText(fmt::format("{}", count)); }).Release();
}

UseHoldButton& HoldControl(engine::Transform& parent, const std::string& name, Vector2 offset, const std::string& key,
                           Color color, bool exitMode, engine::Key heldKey, const BarHudLinks& links) {
  engine::GameObject& object = widgets::Element(name, parent, {0.5f, 0.0f}, offset, {460.0f, 150.0f});
  auto& back = object.AddComponent<engine::Image>();
  back.sprite = "ui_rounded";
  back.SetColor(color);
  // A translucent layer over the button, empty at first. UseHoldButton receives it as its exit or
  // start image, depending on exitMode.
  engine::GameObject& fillObject = widgets::Fill("Fill", object.transform(), Color{1.0f, 1.0f, 1.0f, 0.45f}, "ui_rounded");
  auto& fill = *fillObject.GetComponent<engine::Image>();
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  // The layer covers the button, so it must not take the presses meant for the button itself.
  fill.raycastTarget = false;
  engine::Text& caption =
      widgets::LocalizedLabel("Label", object.transform(), {0.5f, 0.5f}, {}, {430.0f, 130.0f}, key, 40.0f);
  caption.SetColor(Color{0.08f, 0.12f, 0.2f, 1.0f});
  caption.enableAutoSizing = true;
  caption.fontSizeMax = 44.0f;

  auto& hold = object.AddComponent<UseHoldButton>();
  hold._holdTime = 1.0f;
  hold._targetGraphics = &back;
  hold._defaultColor = Color::white;
  hold._disabledColor = Color{0.6f, 0.6f, 0.6f, 0.6f};
  hold._spawner = links.spawner;
  hold._closeToExit = exitMode;
  hold._key = heldKey;
  (exitMode ? hold._exitImage : hold._startImage) = &fill;
  auto& control = object.AddComponent<engine::Button>();
  control.targetGraphic = &back;
  // UseHoldButton is given the same background and its own two colours, so the Button's tint is
  // off to keep the two from competing.
  control.colorTint = false;
  hold._control = &control;
  hold._isEvening = links.isEvening;
  hold._exitToBoat = links.exitToBoat;
  return hold;
}

/// "F1 keys" in a corner, and the list of the bar's keys it shows and hides.
void BuildKeyHelp(engine::Transform& top, const BarHudLinks& links) {
  widgets::LocalizedLabel("KeysHint", top, {1.0f, 1.0f}, {-20.0f, -300.0f}, {240.0f, 50.0f}, "dive_keys_hint", 30.0f)
      .SetColor(kCream);
  engine::GameObject& help = widgets::Element("KeyHelp", top, {0.5f, 0.5f}, {0.0f, 150.0f}, {940.0f, 600.0f});
  auto& back = help.AddComponent<engine::Image>();
  back.sprite = "ui_rounded";
  back.SetColor(Color{0.04f, 0.06f, 0.1f, 0.88f});
  back.raycastTarget = false;
  widgets::LocalizedLabel("Title", help.transform(), {0.5f, 1.0f}, {0.0f, -20.0f}, {880.0f, 70.0f}, "dive_keys_title", 48.0f)
      .SetColor(kCream);
  float y = -105.0f;
  for (const char* key : {"bar_key_move", "dive_key_turbo", "bar_key_use", "bar_key_open", "bar_key_exit", "dive_key_help"}) {
    widgets::LocalizedLabel(key, help.transform(), {0.5f, 1.0f}, {0.0f, y}, {880.0f, 64.0f}, key, 36.0f,
                            engine::Alignment::Left)
        .SetColor(Color::white);
    y -= 76.0f;
  }
  help.SetActive(false);
  // The input component gets the panel to work with; for a player without one, the panel just
  // stays inactive as built.
  if (auto* input = links.world.player->GetComponent<BarPlayerInput>()) input->_keyHelp = &help;
}

/// Today's quests, a tap away while no evening plays (the food quests are served here).
void BuildQuestList(engine::Transform& root, engine::Transform& top, CustomersSpawnerView& view,
                    CustomerSpawner& spawner) {
  DailyQuestsListView& list = engine::Instantiate(DailyQuestsListScreenPrefab(), &root);
  engine::Ref<engine::GameObject> screen(list.gameObject());
  screen->SetActive(false);
  // The tap handler tests its reference, so a tap after the list is gone does nothing.
  engine::Button& open = widgets::Button("QuestsButton", top, {0.0f, 1.0f}, {30.0f, -60.0f}, {260.0f, 110.0f},
                                         "hub_quests", [screen] {
                                           if (screen) screen->SetActive(true);
                                         },
                                         Color{0.98f, 0.85f, 0.45f, 1.0f});
  view._phoneButton = &open.gameObject();
  // Later siblings draw on top, so the list covers the hud when it opens.
  screen->transform().SetAsLastSibling();
  // An evening that starts behind the list takes the screen back.
  spawner._onEventStart.Bind(screen, [screen] { screen->SetActive(false); }).Release();
}

}  // namespace

// The spawner, the player and the bin in `links` must exist, since they are dereferenced here
// without a test; the rewarded video is just passed on. The hud object is returned, not the canvas
// that holds it.
engine::GameObject& BuildBarHud(const BarHudLinks& links) {
  CustomerSpawner& spawner = *links.spawner;
  engine::GameObject& canvas = widgets::Canvas("Canvas");
  engine::Transform& root = canvas.transform();
  engine::GameObject& hud = widgets::Element("Hud", root, {0.5f, 0.5f}, {}, {1080.0f, 1920.0f});
  engine::Transform& top = hud.transform();

  // The evening's counters and timer, shown while it plays.
  engine::GameObject& counters = widgets::Element("Counters", top, {0.5f, 1.0f}, {0.0f, -40.0f}, {1020.0f, 250.0f});
  counters.AddComponent<engine::Image>().SetColor(kPanel);
  Counter(counters.transform(), "Guests", -375.0f, "bar_guests", spawner._counterEvents._onCustomersChange);
  Counter(counters.transform(), "Served", -125.0f, "bar_served", spawner._counterEvents._onCustomersServed);
  Counter(counters.transform(), "Missed", 125.0f, "bar_missed", spawner._counterEvents._onCustomersOutOfTime);
  Counter(counters.transform(), "Revenue", 375.0f, "bar_revenue", spawner._counterEvents._onCustomersRevenue);
  engine::GameObject& timerObject =
      widgets::Element("EveningTimer", counters.transform(), {0.5f, 0.0f}, {0.0f, 20.0f}, {960.0f, 50.0f});
  timerObject.AddComponent<engine::Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.4f});
  engine::GameObject& barObject = widgets::Fill("Bar", timerObject.transform(), Color{0.98f, 0.72f, 0.26f, 1.0f});
  auto& bar = *barObject.GetComponent<engine::Image>();
  bar.type = engine::ImageType::Filled;
  bar.fillMethod = engine::FillMethod::Horizontal;
  engine::Text& clock =
      widgets::Label("Clock", timerObject.transform(), {0.5f, 0.5f}, {}, {300.0f, 48.0f}, "", 38.0f);
  auto& clockNumber = clock.gameObject().AddComponent<NumberText>();
  clockNumber._localize = false;
  clockNumber._clockText = TextFormatingType::Clock;
  clockNumber._playerAnimation = false;
  clockNumber._normalColor = Color::white;
  // The component sits on the object that is hidden below, so the view, whose own object stays
  // active, is given a direct reference to it.
  auto& timer = timerObject.AddComponent<EventTimer>();
  timer._spawner = links.spawner;
  timer._timer = &timerObject;
  timer._slider = &bar;
  timer._text = &clockNumber;
  timerObject.SetActive(false);

  // Lives on the hud and not on the counters, so its own object stays active when they are
  // switched off.
  auto& view = hud.AddComponent<CustomersSpawnerView>();
  view._customersCounter = &counters;
  view._timer = &timer;
  counters.SetActive(false);

  // Opening and leaving, while no evening plays.
  engine::GameObject& leave = widgets::Element("GoAway", top, {0.5f, 0.0f}, {0.0f, 60.0f}, {1000.0f, 170.0f});
  view._goAway = &leave;
  // At offsets of -250 and 250 the 460-wide buttons leave 40 between them. Holding Q stands for
  // the first, holding Escape for the second.
  HoldControl(leave.transform(), "OpenButton", {-250.0f, 10.0f}, "bar_open_hold", Color{0.98f, 0.72f, 0.26f, 1.0f},
              false, engine::Key::Q, links);
  HoldControl(leave.transform(), "ExitButton", {250.0f, 10.0f}, "bar_exit_hold", Color{0.55f, 0.78f, 0.95f, 1.0f},
              true, engine::Key::Escape, links);

  // Using and throwing away, for touch players (the keys do the same).
  engine::Ref<PlayerInteraction> hand = links.world.player;
  widgets::Button("UseButton", top, {1.0f, 0.0f}, {-40.0f, 260.0f}, {300.0f, 150.0f}, "bar_use", [hand] {
    if (hand) hand->TryInteract();
  });
  engine::Ref<TrashBin> bin = links.world.bin;
  engine::Button& trash = widgets::Button(
      "TrashButton", top, {0.0f, 0.0f}, {40.0f, 260.0f}, {300.0f, 150.0f}, "bar_trash",
      [bin, hand] {
        if (bin && hand) bin->Interact(*hand);
      },
      Color{0.95f, 0.45f, 0.4f, 1.0f});
  links.world.bin->_button = &trash.gameObject();
  trash.gameObject().SetActive(false);

  // On the hud for the same reason as the view: hiding panelObject leaves this component's object
  // active.
  auto& panel = hud.AddComponent<PlayerDishPanel>();
  engine::GameObject& panelObject = widgets::Element("DishPanel", top, {0.5f, 0.0f}, {0.0f, 260.0f}, {170.0f, 170.0f});
  auto& panelBack = panelObject.AddComponent<engine::Image>();
  panelBack.sprite = "ui_rounded";
  panelBack.SetColor(kPanel);
  engine::GameObject& icon = widgets::Element("Dish", panelObject.transform(), {0.5f, 0.5f}, {}, {140.0f, 140.0f});
  panel._image = &icon.AddComponent<engine::Image>();
  panel._panel = &panelObject;
  // Nothing is drawn at build time; the first dish change is what makes Render run.
  panelObject.SetActive(false);
  links.world.player->_onDishChange.Bind(engine::Ref<PlayerDishPanel>(panel), &PlayerDishPanel::Render).Release();

  // "3, 2, 1, GO!" over the middle of the screen.
  engine::Text& countdownText =
      widgets::Label("Countdown", top, {0.5f, 0.5f}, {0.0f, 200.0f}, {900.0f, 320.0f}, "", 220.0f);
  auto& countdown = countdownText.gameObject().AddComponent<SpawnerCountdown>();
  countdown._text = &countdownText;
  // Translated once while the screen is built, so the component receives the finished text and not
  // a key.
  countdown._goText = widgets::Tr("countdown_go");

  // The view still lacks its quests button at this point. BuildQuestList sets it below, so an
  // evening must not start before this function returns.
  engine::Ref<CustomersSpawnerView> viewRef = &view;
  spawner._onEventStart.Bind(viewRef, &CustomersSpawnerView::OnEventStart).Release();
  spawner._onEventEnded.Bind(viewRef, &CustomersSpawnerView::OnEventEnd).Release();
  spawner._onCountdownStart.Bind(engine::Ref<SpawnerCountdown>(countdown), &SpawnerCountdown::StartCountdown).Release();

  // Made after the controls above, because later siblings draw on top and the open key list has to
  // cover them.
  BuildKeyHelp(top, links);
  BuildQuestList(root, top, view, spawner);
  BuildBarResultScreen(links.spawner, links.rewardedVideo);
  return hud;
}

}  // namespace game
