/*
 * Builds the screen shown when a dive ends, as three sub-screens under one EndGameScreen: the
 * revive offer with its countdown, the notice while the catch is saved, and the choice to dive
 * again or quit. Each builder hands its sub-screen and widgets to the EndGameScreen, and the
 * buttons do nothing but call back into it, so the flow between the sub-screens is decided there.
 * Everything is built up front and hidden, and opening the screen refreshes the line about the
 * catch.
 */
#include "scenes/DiveEndScreen.h"

#include "economy/NotEnoughCurrency.h"
#include "economy/WalletScreenPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/MenuWidgets.h"
#include "ui/NumberText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <string>

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kWindow{0.04f, 0.17f, 0.29f, 0.97f};
const Color kLight{0.95f, 0.98f, 1.0f, 1.0f};
const Color kSoft{0.68f, 0.84f, 0.94f, 1.0f};
const Color kAlarm{1.0f, 0.42f, 0.34f, 1.0f};
const Color kGem{0.55f, 0.85f, 1.0f, 1.0f};
const Color kVideo{0.45f, 0.85f, 0.5f, 1.0f};
const Color kQuiet{0.55f, 0.66f, 0.76f, 1.0f};

constexpr float kRing = 340.0f;

// Adds a centred picture in a square of `size`, keeping the sprite's proportions. It ignores taps,
// so an icon laid over a button doesn't swallow the press.
engine::Image& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite, Vector2 offset,
                       float size, Color color = Color::white) {
  auto& image = widgets::Element(name, parent, {0.5f, 0.5f}, offset, {size, size}).AddComponent<engine::Image>();
  image.sprite = sprite;
  image.SetColor(color);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

engine::Transform& Window(GameObject& subScreen, Vector2 offset, Vector2 size) {
  GameObject& window = widgets::Element("Window", subScreen.transform(), {0.5f, 0.5f}, offset, size);
  auto& image = window.AddComponent<engine::Image>();
  image.sprite = "ui_rounded";
  image.SetColor(kWindow);
  return window.transform();
}

GameObject& SubScreen(GameObject& screen, const std::string& name) {
  GameObject& sub = widgets::Element(name, screen.transform(), {0.5f, 0.5f}, {}, {1080.0f, 1920.0f});
  sub.GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  return sub;
}

// The ring drains as the countdown runs, the digits in its middle.
void BuildTimer(engine::Transform& window, EndGameScreen& screen) {
  // Creation order is drawing order here: the faint disc stays visible as the ring above it
  // drains, the hole covers the middle, and the digits come last.
  Picture(window, "TimerBack", "dive_circle", {0.0f, 230.0f}, kRing, Color{1.0f, 1.0f, 1.0f, 0.12f});
  engine::Image& ring = Picture(window, "Timer", "dive_circle", {0.0f, 230.0f}, kRing, kAlarm);
  ring.type = engine::ImageType::Filled;
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = 2;
  // Painted in the window's colour to turn the disc into a ring: 340 less 56 leaves a hole of 284,
  // so the band is 28 thick.
  Picture(window, "TimerHole", "dive_circle", {0.0f, 230.0f}, kRing - 56.0f, kWindow);
  engine::Text& digits =
      widgets::Label("Digits", window, {0.5f, 0.5f}, {0.0f, 210.0f}, {260.0f, 190.0f}, "5", 170.0f);
  digits.SetColor(kLight);
  screen._timerImage = &ring;
  screen._timerText = &digits;
}

// One revive offer: a big button whose caption sits to the left of its price or picture.
GameObject& Offer(engine::Transform& window, const std::string& name, const std::string& key, Color color,
                  std::function<void()> onClick) {
  // Every offer lands on the same spot, so the video and gems buttons would cover each other if
  // both were shown; the EndGameScreen gets both objects to switch between.
  engine::Button& button =
      widgets::Button(name, window, {0.5f, 0.5f}, {0.0f, -250.0f}, {640.0f, 180.0f}, key, std::move(onClick), color);
  // Finds the caption by its object name; if no child is called "Label", the caption just keeps
  // its default place. Moved, it covers -290 to 110 of a button that reaches 320 to each side,
  // which frees the right end.
  if (auto* caption = button.transform().Find("Label")) {
    // An unchecked cast, which relies on the caption being a UI object and so having a
    // RectTransform.
    auto& rect = static_cast<engine::RectTransform&>(*caption);
    rect.SetAnchoredPosition({-90.0f, 0.0f});
    rect.SetSizeDelta({400.0f, 150.0f});
  }
  return button.gameObject();
}

// "In the bag: 3 fish, 4.2 kg": what a revive would save.
std::string CatchLine(const PlayerInventory& bag) {
  // The pattern is a translation known only at run time, so the arguments go through a dynamic
  // store. The weight is rounded to one decimal beforehand and passed as text: 3 entries weighing
  // 4.23 give "3" and "4.2", and a translation needs only plain placeholders. A numeric format on
  // the second one would throw and end in the catch below.
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  args.push_back(bag.Entries().size());
  args.push_back(fmt::format("{:.1f}", bag.TotalWeight()));
  try {
    return fmt::vformat(widgets::Tr("end_catch"), args);
  } catch (const fmt::format_error&) {
    return widgets::Tr("end_catch");  // a broken translation shows as written
  }
}

// The only sub-screen left active after building, so it is the one in place when the whole screen
// is first shown.
void BuildAdScreen(GameObject& screen, EndGameScreen& end, PlayerInventory& bag) {
  GameObject& sub = SubScreen(screen, "AdScreen");
  engine::Transform& window = Window(sub, {0.0f, 60.0f}, {920.0f, 1260.0f});
  widgets::LocalizedLabel("Title", window, {0.5f, 1.0f}, {0.0f, -50.0f}, {860.0f, 110.0f}, "end_out_of_air", 78.0f)
      .SetColor(kAlarm);
  BuildTimer(window, end);
  widgets::LocalizedLabel("Hint", window, {0.5f, 0.5f}, {0.0f, -10.0f}, {820.0f, 70.0f}, "end_revive_hint", 46.0f)
      .SetColor(kLight);
  engine::Text& line = widgets::Label("Catch", window, {0.5f, 0.5f}, {0.0f, -85.0f}, {820.0f, 60.0f}, "", 38.0f);
  line.SetColor(kSoft);
  engine::Ref<engine::Text> lineRef(line);
  engine::Ref<PlayerInventory> bagRef(bag);
  // The bag still changes after this screen is built, so the line is written on each opening and
  // not once here.
  end._onOpen.Bind(lineRef, [lineRef, bagRef] {
    if (bagRef) lineRef->SetText(CatchLine(*bagRef.Get()));
  }).Release();

  // Each button handler copies this Ref and checks it, so a press after the EndGameScreen is gone
  // does nothing.
  engine::Ref<EndGameScreen> owner(end);
  GameObject& video = Offer(window, "VideoButton", "end_revive_video", kVideo, [owner] {
    if (owner) owner->ReviveForVideo();
  });
  Picture(video.transform(), "VideoIcon", "end_video", {210.0f, 0.0f}, 110.0f);
  end._adButton = &video;

  GameObject& gems = Offer(window, "GemsButton", "end_revive_gems", kGem, [owner] {
    if (owner) owner->ReviveForGems();
  });
  Picture(gems.transform(), "GemIcon", "currency_gems", {250.0f, 0.0f}, 80.0f);
  engine::Text& costLabel =
      widgets::Label("Cost", gems.transform(), {0.5f, 0.5f}, {150.0f, 0.0f}, {140.0f, 90.0f}, "0", 64.0f);
  costLabel.SetColor(Color{0.08f, 0.12f, 0.2f, 1.0f});
  // Sized to its rectangle, so the price grows with the offer instead of showing while the
  // offer is still scaled to nothing.
  costLabel.enableAutoSizing = true;
  costLabel.fontSizeMax = 64.0f;
  costLabel.fontSizeMin = 1.0f;
  auto& cost = costLabel.gameObject().AddComponent<NumberText>();
  cost._localize = false;
  cost._showNeededNumber = false;
  cost._playerAnimation = false;
  // Repeats the label's own colour; keep the two equal, or the price changes colour once
  // NumberText applies its own.
  cost._normalColor = Color{0.08f, 0.12f, 0.2f, 1.0f};
  end._costText = &cost;
  end._gemsButton = &gems;

  widgets::LocalizedLabel("AirBonus", window, {0.5f, 0.5f}, {0.0f, -375.0f}, {640.0f, 50.0f}, "end_air_bonus", 36.0f)
      .SetColor(kSoft);
  // Giving up names no sub-screen: OpenNextScreen picks what follows.
  widgets::Button("GiveUpButton", window, {0.5f, 0.0f}, {0.0f, 50.0f}, {460.0f, 120.0f}, "end_give_up", [owner] {
    if (owner) owner->OpenNextScreen();
  }, kQuiet);
  end._adEndScreen = &sub;
}

// The RecoverFishInventory sits on the sub-screen's own object, so it is inactive together with it
// until the EndGameScreen shows that sub-screen. It is returned for the caller to pass on.
RecoverFishInventory& BuildLeavingScreen(GameObject& screen, EndGameScreen& end) {
  GameObject& sub = SubScreen(screen, "InventoryScreen");
  engine::Transform& window = Window(sub, {}, {860.0f, 560.0f});
  Picture(window, "Boat", "scene_sushi_bar", {0.0f, 130.0f}, 200.0f);
  widgets::LocalizedLabel("Title", window, {0.5f, 0.5f}, {0.0f, -50.0f}, {800.0f, 120.0f}, "end_catch_saved", 52.0f)
      .SetColor(kLight);
  engine::Text& loading =
      widgets::LocalizedLabel("Loading", window, {0.5f, 0.0f}, {0.0f, 50.0f}, {600.0f, 60.0f}, "loading", 40.0f);
  loading.SetColor(kSoft);
  auto& leaving = sub.AddComponent<RecoverFishInventory>();
  leaving._loadingObject = &loading.gameObject();
  end._inventoryEndScreen = &sub;
  sub.SetActive(false);
  return leaving;
}

// The two buttons stand 200 to either side of the middle and are 360 wide, which leaves a gap of
// 40 between them.
void BuildNormalScreen(GameObject& screen, EndGameScreen& end) {
  GameObject& sub = SubScreen(screen, "NormalScreen");
  engine::Transform& window = Window(sub, {}, {860.0f, 600.0f});
  widgets::LocalizedLabel("Title", window, {0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 110.0f}, "end_dive_over", 64.0f)
      .SetColor(kLight);
  engine::Ref<EndGameScreen> owner(end);
  widgets::Button("DiveAgainButton", window, {0.5f, 0.0f}, {-200.0f, 70.0f}, {360.0f, 140.0f}, "end_dive_again",
                  [owner] {
                    if (owner) owner->RestartGame();
                  });
  widgets::Button("QuitButton", window, {0.5f, 0.0f}, {200.0f, 70.0f}, {360.0f, 140.0f}, "quit", [owner] {
    if (owner) owner->EndGame();
  }, kQuiet);
  end._normalEndScreen = &sub;
  sub.SetActive(false);
}

}  // namespace

// Expects to run before the dive ends: it only builds and binds, and returns with the screen
// hidden. The EndGameScreen must exist before the three builders run, as each of them writes into
// it.
DiveEndScreen BuildDiveEndScreen(PlayerInventory& bag) {
  // Above the dive's screen; the shortage panel comes after the screen, so on top of it.
  GameObject& canvas = widgets::Canvas("EndCanvas", 30);
  GameObject& screen = widgets::Fill("EndGameScreen", canvas.transform(), Color{0.0f, 0.03f, 0.08f, 0.78f});
  auto& end = screen.AddComponent<EndGameScreen>();
  end._playerInventory = &bag;
  DiveEndScreen built;
  built.screen = &end;
  BuildAdScreen(screen, end, bag);
  built.leaving = &BuildLeavingScreen(screen, end);
  BuildNormalScreen(screen, end);
  // Hides the screen and not the canvas, so the shortage panel below, a child of the canvas,
  // doesn't depend on whether the end screen is active.
  screen.SetActive(false);
  engine::Instantiate(NotEnoughCurrencyPrefab(Currency::Gems), &canvas.transform());
  return built;
}

}  // namespace game
