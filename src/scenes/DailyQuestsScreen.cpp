/*
 * Builds the daily quest board: a header with the time and the done counter, four quest rows, and
 * the claim and close buttons at the foot. The builder only creates widgets and stores them in the
 * fields of DailyQuestsProgressView and its QuestItemViews, which supply the live values. The
 * chest pictures are the exception: they are chosen here from the quest list as it stands when the
 * rows are built.
 */
#include "scenes/DailyQuestsScreen.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "quests/DailyQuestList.h"
#include "quests/QuestsSystem.h"
#include "ui/ScreenElements.h"

#include <string>

namespace game {
namespace {

// Today's quests are one per pool, or a scripted day of up to four.
constexpr int kRows = 4;
// A step of 215 leaves a gap of 25 between rows 190 tall.
constexpr float kRowHeight = 190.0f;
constexpr float kRowStep = 215.0f;

const engine::Color kTrack{0.02f, 0.08f, 0.14f, 1.0f};
const engine::Color kFill{0.98f, 0.8f, 0.3f, 1.0f};
const engine::Color kClaim{0.98f, 0.72f, 0.26f, 1.0f};

// Default, and any value outside the enumeration, falls through to the return after the switch, so
// there is always a sprite name.
const char* ChestSprite(ChestType type) {
  switch (type) {
    case ChestType::Rare: return "chest_rare";
    case ChestType::Epic: return "chest_epic";
    case ChestType::Hat: return "chest_hat";
    case ChestType::Default: break;
  }
  return "chest_default";
}

// Falls back to the default chest when there is no daily list or the list has fewer chests than
// the board has rows: with three chests, slot 3 gets the default one.
ChestType SlotChest(int slot) {
  const DailyQuestList* daily = QuestsSystem::DailyQuests();
  if (!daily || slot >= static_cast<int>(daily->_chests.size())) return ChestType::Default;
  return daily->_chests[static_cast<std::size_t>(slot)]._type;
}

// Fills the parent: the anchors go to its corners, and a zero size delta then means exactly the
// parent's size. The object must have a RectTransform.
void Stretch(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
}

// A bar that only shows a value: no handle, no dragging.
engine::Slider& ProgressBar(engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject& object = Element("Bar", parent, position, size);
  auto& track = object.AddComponent<engine::Image>();
  track.sprite = "ui_rounded";
  track.SetColor(kTrack);
  track.raycastTarget = false;
  engine::GameObject& area = engine::CreateUIObject("Fill Area", &object.transform());
  Stretch(area);
  engine::GameObject& fill = engine::CreateUIObject("Fill", &area.transform());
  Stretch(fill);
  auto& paint = fill.AddComponent<engine::Image>();
  paint.sprite = "ui_rounded";
  paint.SetColor(kFill);
  paint.raycastTarget = false;
  auto& slider = object.AddComponent<engine::Slider>();
  // The slider shows its value by resizing this rect, which lies inside the stretched fill area
  // and so stays within the track.
  slider.fillRect = fill.GetComponent<engine::RectTransform>();
  slider.interactable = false;
  return slider;
}

// Builds one blank row and returns its view with the widget fields set; the board keeps the
// pointer in slot order.
QuestItemView& Row(engine::Transform* window, int slot) {
  // Slots 0 to 3 land at 270, 55, -160 and -375.
  const float y = 270.0f - kRowStep * static_cast<float>(slot);
  engine::GameObject& row = Element("Quest" + std::to_string(slot), window, {0.0f, y}, {880.0f, kRowHeight});
  auto& back = row.AddComponent<engine::Image>();
  back.sprite = "ui_rounded";
  back.SetColor(screen_colors::kButton);
  back.raycastTarget = false;
  engine::Transform* self = &row.transform();
  auto& view = row.AddComponent<QuestItemView>();
  view._image = &Picture("Image", self, {-360.0f, 0.0f}, {130.0f, 130.0f}, "");
  engine::Text& name = Label("Name", self, {-30.0f, 42.0f}, {500.0f, 80.0f}, 36.0f);
  name.alignment = engine::Alignment::Left;
  name.enableAutoSizing = true;
  name.fontSizeMin = 24.0f;
  name.fontSizeMax = 36.0f;
  name.raycastTarget = false;
  view._nameText = &name;
  view._progressBar = &ProgressBar(self, {-30.0f, -42.0f}, {500.0f, 52.0f});
  // Has the same position and size as the bar and is created after it, so the figures are drawn
  // over the fill.
  engine::Text& progress = Label("Progress", self, {-30.0f, -42.0f}, {500.0f, 52.0f}, 34.0f);
  progress.alignment = engine::Alignment::Center;
  progress.raycastTarget = false;
  view._progressText = &progress;

  engine::GameObject& chest = Element("Chest", self, {350.0f, 0.0f}, {150.0f, 150.0f});
  view._chestParent = chest;
  engine::Transform* box = &chest.transform();
  // The three pictures are stacked at the same point: the shine behind, then the closed chest,
  // then the opened one. With the shine and the opened chest switched off below, a new row shows
  // only the closed chest.
  view._shine = Picture("Shine", box, {0.0f, 0.0f}, {150.0f, 150.0f}, "chest_light", engine::Color{1.0f, 1.0f, 1.0f, 0.7f})
                    .gameObject();
  view._normal = Picture("Normal", box, {0.0f, 0.0f}, {120.0f, 120.0f}, ChestSprite(SlotChest(slot))).gameObject();
  view._opened = Picture("Opened", box, {0.0f, 0.0f}, {120.0f, 120.0f}, "chest_opened").gameObject();
  view._opened->SetActive(false);
  view._shine->SetActive(false);
  return view;
}

}  // namespace

engine::Prefab<DailyQuestsProgressView> DailyQuestsScreenPrefab() {
  return engine::Prefab<DailyQuestsProgressView>([]() -> engine::GameObject& {
    engine::GameObject& root = Dimmer("DailyQuests", nullptr);
    auto& board = root.AddComponent<DailyQuestsProgressView>();
    board._parent = root;
    // ScreenWindow has to provide a child named "CloseButton", because the result of Find is
    // dereferenced directly.
    engine::Transform* window = &ScreenWindow(root, {960.0f, 1300.0f}, "daily_quests_title");
    // The window's own cross is the board's quiet way out, shown when nothing changed.
    board._crossCloseButton = window->Find("CloseButton")->gameObject();

    LocalizedLabel("RenewLabel", window, {-200.0f, 470.0f}, {440.0f, 50.0f}, 32.0f, "daily_quests_renew");
    Picture("Clock", window, {-370.0f, 410.0f}, {60.0f, 60.0f}, "ui_clock");
    engine::Text& time = Label("Time", window, {-200.0f, 410.0f}, {260.0f, 60.0f}, 44.0f);
    time.alignment = engine::Alignment::Center;
    board._timeText = &time;
    LocalizedLabel("DoneLabel", window, {250.0f, 470.0f}, {360.0f, 50.0f}, 32.0f, "daily_quests_done");
    Picture("Check", window, {190.0f, 410.0f}, {60.0f, 60.0f}, "ui_check");
    engine::Text& counter = Label("Counter", window, {320.0f, 410.0f}, {160.0f, 60.0f}, 44.0f);
    counter.alignment = engine::Alignment::Left;
    board._questCounter = &counter;

    for (int slot = 0; slot < kRows; ++slot) board._questViews.push_back(&Row(window, slot));

    // Shared by both button handlers. It is also passed to Bind as the owner, and the handlers use
    // it without a test of their own.
    engine::Ref<DailyQuestsProgressView> owner(board);
    engine::Button& claim = ColoredButton("ClaimButton", window, {0.0f, -550.0f}, {420.0f, 130.0f}, kClaim);
    Picture("Chest", &claim.transform(), {-140.0f, 0.0f}, {90.0f, 90.0f}, "chest_default");
    LocalizedLabel("Caption", &claim.transform(), {45.0f, 0.0f}, {260.0f, 100.0f}, 48.0f, "claim")
        .SetColor(engine::Color{0.08f, 0.12f, 0.2f, 1.0f});
    claim.onClick.Bind(owner, [owner] { owner->ClaimReward(); }).Release();
    board._claimReward = claim.gameObject();

    // Occupies exactly the same place as the claim button. Neither is hidden here; the board
    // receives both objects, so it can show the one that fits.
    engine::Button& close = ColoredButton("DoneButton", window, {0.0f, -550.0f}, {420.0f, 130.0f}, screen_colors::kButton);
    LocalizedLabel("Caption", &close.transform(), {0.0f, 0.0f}, {400.0f, 100.0f}, 48.0f, "close");
    close.onClick.Bind(owner, [owner] { owner->Close(); }).Release();
    board._closeButton = close.gameObject();
    return root;
  });
}

}  // namespace game
