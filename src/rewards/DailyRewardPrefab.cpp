/*
 * Builds the daily reward panel in code and wires it to a DailyReward component. Tile makes one
 * day's background, caption, reward and markers and hands the changeable parts to a
 * DailyRewardDayView; the builder places seven of them in two rows and adds the buttons. Day
 * numbers and markers get their state later, when DailyReward renders the views.
 */
#include "rewards/DailyRewardPrefab.h"

#include "engine/ui/Image.h"
#include "ui/ClosablePanel.h"
#include "ui/MenuWidgets.h"
#include "ui/NumberText.h"

#include <array>
#include <string>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Display data: a sprite name and the amount text, both pointing at string literals.
struct DayReward {
  const char* sprite;
  const char* amount;
};

// What each day pays, as the tiles show it (the payment itself is PayDailyReward's).
constexpr std::array<DayReward, 7> kDays{{{"currency_gems", "5"},
                                          {"equipment_air_tank", "+1"},
                                          {"currency_gold", "750"},
                                          {"currency_gems", "55"},
                                          {"equipment_knife", "+1"},
                                          {"currency_gems", "40"},
                                          {"currency_gems", "120"}}};

// Here `day` is 0-based and must be 0 to 6, as it indexes kDays; the object name is 1-based, so
// day 0 becomes "Day1".
DailyRewardDayView& Tile(engine::Transform& parent, int day, Vector2 offset) {
  engine::GameObject& tile = widgets::Element("Day" + std::to_string(day + 1), parent, {0.5f, 0.5f}, offset,
                                              {220.0f, 300.0f});
  auto& background = tile.AddComponent<engine::Image>();
  background.sprite = "ui_rounded";
  background.SetColor(Color{0.12f, 0.33f, 0.46f, 1.0f});
  auto& view = tile.AddComponent<DailyRewardDayView>();
  engine::Transform& self = tile.transform();

  // Today's ring circles the reward itself; stretched over the tile it would cut
  // through the caption and the amount.
  engine::GameObject& outline = widgets::Element("Outline", self, {0.5f, 0.5f}, {0.0f, 0.0f}, {136.0f, 136.0f});
  auto& ring = outline.AddComponent<engine::Image>();
  ring.sprite = "ui_outline";
  ring.SetColor(Color{1.0f, 0.85f, 0.3f, 1.0f});
  // The ring is not switched here, and neither is the check mark below; Render sets both each time
  // the panel is shown.
  view._currentOutline = &outline;
  // "Day" ends where the number begins, so the two read as one caption.
  widgets::LocalizedLabel("DayLabel", self, {0.5f, 1.0f}, {-34.0f, -16.0f}, {120.0f, 56.0f}, "daily_reward_day", 34.0f,
                          engine::Alignment::Right);
  // The text starts empty because Render supplies the number through NumberText.
  engine::Text& number = widgets::Label("DayNumber", self, {0.5f, 1.0f}, {64.0f, -16.0f}, {60.0f, 56.0f}, "", 34.0f,
                                        engine::Alignment::Left);
  auto& numberText = number.gameObject().AddComponent<NumberText>();
  numberText._localize = false;
  numberText._showNeededNumber = false;
  view._dayNumber = &numberText;

  auto& icon = widgets::Element("Reward", self, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f}).AddComponent<engine::Image>();
  icon.sprite = kDays[static_cast<std::size_t>(day)].sprite;
  // Decoration should not catch taps, so the icon takes no pointer hits.
  icon.raycastTarget = false;
  widgets::Label("Amount", self, {0.5f, 0.0f}, {0.0f, 20.0f}, {200.0f, 60.0f}, kDays[static_cast<std::size_t>(day)].amount,
                 40.0f);
  engine::GameObject& claimed = widgets::Element("Claimed", self, {1.0f, 0.0f}, {-10.0f, 10.0f}, {90.0f, 90.0f});
  auto& mark = claimed.AddComponent<engine::Image>();
  mark.sprite = "ui_check";
  mark.raycastTarget = false;
  view._claimedMarker = &claimed;
  return view;
}

}  // namespace

DailyReward& BuildDailyRewardPanel(int sortOrder) {
  engine::GameObject& canvas = widgets::Canvas("DailyRewardPanel", sortOrder);
  // The component sits on the canvas rather than on the panel it hides. It therefore stays active
  // while the panel is off, and its Start can open the panel.
  auto& reward = canvas.AddComponent<DailyReward>();
  engine::GameObject& panel = widgets::Fill("Panel", canvas.transform(), Color{0.0f, 0.05f, 0.12f, 0.8f});
  reward._parrent = &panel;
  // The close callbacks hold a Ref and test it, so a press after the component is gone does
  // nothing.
  engine::Ref<DailyReward> closes = &reward;
  panel.AddComponent<ClosablePanel>()._close = [closes] {
    if (closes) closes->Close();
  };
  engine::GameObject& window = widgets::Element("Window", panel.transform(), {0.5f, 0.5f}, {}, {1000.0f, 1200.0f});
  auto& frame = window.AddComponent<engine::Image>();
  frame.sprite = "ui_rounded";
  frame.SetColor(Color{0.05f, 0.2f, 0.3f, 0.97f});
  engine::Transform& root = window.transform();
  widgets::LocalizedLabel("Title", root, {0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 100.0f}, "daily_reward_title", 64.0f);

  for (int day = 0; day < 7; ++day) {
    // Four tiles go in the upper row and three in the lower. The x positions are -345, -115, 115,
    // 345 and then -230, 0, 230, so both rows are centred and 220-wide tiles keep a gap of 10. Day
    // index 5 is column 1 of the lower row, at x = 0.
    const bool firstRow = day < 4;
    const int column = firstRow ? day : day - 4;
    const float x = firstRow ? -345.0f + 230.0f * static_cast<float>(column) : -230.0f + 230.0f * static_cast<float>(column);
    // The push order matters: DailyReward takes a view's position in this list as its day.
    reward._views.push_back(&Tile(root, day, {x, firstRow ? 200.0f : -130.0f}));
  }

  engine::Ref<DailyReward> owner = &reward;
  // Stored so that Show can hide the button when no claim is due; the close button needs no such
  // reference.
  reward._claimButton = &widgets::Button("ClaimButton", root, {0.5f, 0.0f}, {-210.0f, 60.0f}, {380.0f, 130.0f}, "claim",
                                         [owner] {
                                           if (owner) owner->Claim();
                                         })
                             .gameObject();
  widgets::Button("CloseButton", root, {0.5f, 0.0f}, {210.0f, 60.0f}, {380.0f, 130.0f}, "close",
                  [owner] {
                    if (owner) owner->Close();
                  },
                  Color{0.6f, 0.75f, 0.85f, 1.0f});
  // A bare element without a picture or callback; DailyReward::Start switches it off.
  reward._presentButton = &widgets::Element("PresentButton", root, {1.0f, 1.0f}, {-30.0f, -30.0f}, {100.0f, 100.0f});
  panel.SetActive(false);
  return reward;
}

}  // namespace game
