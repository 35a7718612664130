/*
 * Assembles the widget tree for the end of an evening and hands its pieces to a SushiResultView,
 * which works with them from then on. Small helpers make the captions, the numbers and the dish
 * tiles, and the builder lays them out down one window: totals, chart, best seller, runners-up,
 * buttons. Numbers start at "0" and the best seller's name starts empty, because the evening's
 * figures are not read while building. Control comes back through the two buttons, which both end
 * in Claim and differ only in the flag they pass.
 */
#include "scenes/BarResultScreen.h"

#include "bar/Graph.h"
#include "engine/core/GameObject.h"
#include "engine/math/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"
#include "ui/NumberText.h"

#include <string>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

const Color kCream{1.0f, 0.96f, 0.86f, 1.0f};
const Color kGold{0.98f, 0.78f, 0.3f, 1.0f};

// Puts a NumberText on the object of a plain label that starts at "0". The colour goes both to the
// text and to _normalColor, so the two agree from the start.
NumberText& Number(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                   float fontSize, Color color) {
  engine::Text& text = widgets::Label(name, parent, anchor, offset, size, "0", fontSize);
  text.SetColor(color);
  auto& number = text.gameObject().AddComponent<NumberText>();
  number._localize = false;
  number._showNeededNumber = false;
  number._normalColor = color;
  return number;
}

void Caption(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
             const std::string& key, float fontSize) {
  widgets::LocalizedLabel(name, parent, anchor, offset, size, key, fontSize).SetColor(kCream);
}

// A faint square with an icon at 80% of its side: a tile of 200 holds an icon of 160. Only a named
// tile gets a label, 2.2 times as wide as the tile (440 for 200). Otherwise _name keeps the value
// DishWidget gives it, so users of the widget must allow for a tile without a label.
SushiResultView::DishWidget DishTile(engine::Transform& parent, const std::string& name, Vector2 offset, float size,
                                     bool named) {
  engine::GameObject& tile = widgets::Element(name, parent, {0.5f, 0.5f}, offset, {size, size});
  tile.AddComponent<engine::Image>().SetColor(Color{1.0f, 1.0f, 1.0f, 0.12f});
  SushiResultView::DishWidget widget;
  widget._icon = &widgets::Element("Icon", tile.transform(), {0.5f, 0.5f}, {}, {size * 0.8f, size * 0.8f})
                      .AddComponent<engine::Image>();
  if (named) {
    engine::Text& label =
        widgets::Label("Name", tile.transform(), {0.5f, 0.0f}, {0.0f, -60.0f}, {size * 2.2f, 56.0f}, "", 34.0f);
    label.SetColor(Color::white);
    // Lets a long dish name shrink to fit its box, while a short one grows to 36 at most.
    label.enableAutoSizing = true;
    label.fontSizeMax = 36.0f;
    widget._name = &label;
  }
  return widget;
}

}  // namespace

// The video service is handed on as a plain pointer, so it has to live at least as long as the
// view. The returned reference is to a component on the new canvas object.
SushiResultView& BuildBarResultScreen(engine::Ref<CustomerSpawner> spawner, IRewardedVideo* rewardedVideo) {
  engine::GameObject& canvas = widgets::Canvas("ResultCanvas", 20);
  auto& view = canvas.AddComponent<SushiResultView>();
  view._canvas = canvas.GetComponent<engine::Canvas>();
  view._spawner = spawner;
  view._rewardedVideo = rewardedVideo;
  // Translated once, at build time: the view holds the finished word and not the key.
  view._todayText = widgets::Tr("today");

  // The dimmer takes every click meant for the bar behind it, and is dark enough that
  // the bar's white hold buttons read as covered.
  engine::GameObject& dimmer = widgets::Fill("ResultPanel", canvas.transform(), Color{0.0f, 0.0f, 0.0f, 0.86f});
  // The window is a child of the dimmer, so this one object stands for the whole visible screen
  // together with its click blocker.
  view._parent = &dimmer;
  engine::GameObject& window = widgets::Element("Window", dimmer.transform(), {0.5f, 0.5f}, {}, {1000.0f, 1560.0f});
  auto& windowImage = window.AddComponent<engine::Image>();
  windowImage.sprite = "ui_rounded";
  windowImage.SetColor(Color{0.09f, 0.16f, 0.26f, 0.97f});
  engine::Transform& w = window.transform();

  Caption(w, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 100.0f}, "result_title", 64.0f);
  Caption(w, "ServedCaption", {0.5f, 1.0f}, {-300.0f, -160.0f}, {280.0f, 50.0f}, "result_served", 36.0f);
  view._servedCount = &Number(w, "ServedCount", {0.5f, 1.0f}, {-300.0f, -215.0f}, {280.0f, 90.0f}, 72.0f, Color::white);
  Caption(w, "LostCaption", {0.5f, 1.0f}, {0.0f, -160.0f}, {280.0f, 50.0f}, "result_lost", 36.0f);
  view._lostCount = &Number(w, "LostCount", {0.5f, 1.0f}, {0.0f, -215.0f}, {280.0f, 90.0f}, 72.0f, Color::white);
  Caption(w, "RevenueCaption", {0.5f, 1.0f}, {300.0f, -160.0f}, {280.0f, 50.0f}, "result_revenue", 36.0f);
  // Shifted 30 left of its caption and made narrower to leave room for the arrow: the number spans
  // 160 to 380 across, the arrow 395 to 455.
  view._profitText = &Number(w, "Revenue", {0.5f, 1.0f}, {270.0f, -215.0f}, {220.0f, 90.0f}, 72.0f, kGold);
  engine::GameObject& arrow = widgets::Element("ProfitArrow", w, {0.5f, 1.0f}, {425.0f, -235.0f}, {60.0f, 60.0f});
  view._profitArrow = &arrow.AddComponent<engine::Image>();
  view._profitArrow->sprite = "bar_profit_arrow";

  engine::GameObject& chartBack = widgets::Element("Chart", w, {0.5f, 1.0f}, {0.0f, -340.0f}, {900.0f, 460.0f});
  chartBack.AddComponent<engine::Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.25f});
  auto& graph = chartBack.AddComponent<Graph>();
  graph._offset = {20.0f, 20.0f, 70.0f, 70.0f};
  graph._pole = "bar_chart_bar";
  graph._spacing = 36.0f;
  graph._textSize = 34.0f;
  graph._font = "";
  // The colour keys run from blue at 0 to gold at 1. The second list holds the alpha keys, both 1,
  // so the bars stay opaque.
  graph._gradient = engine::Gradient({{Color{0.35f, 0.7f, 0.95f, 1.0f}, 0.0f}, {kGold, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  view._graph = &graph;

  Caption(w, "BestSellerCaption", {0.5f, 0.5f}, {-230.0f, -110.0f}, {440.0f, 56.0f}, "result_best_seller", 40.0f);
  view._mostSoldFish = DishTile(w, "BestSeller", {-230.0f, -250.0f}, 200.0f, true);
  Caption(w, "LevelCaption", {0.5f, 0.5f}, {90.0f, -170.0f}, {200.0f, 50.0f}, "result_level", 34.0f);
  view._levelText = &Number(w, "Level", {0.5f, 0.5f}, {300.0f, -170.0f}, {160.0f, 60.0f}, 46.0f, Color::white);
  Caption(w, "PriceCaption", {0.5f, 0.5f}, {90.0f, -240.0f}, {200.0f, 50.0f}, "result_price", 34.0f);
  view._moneyText = &Number(w, "Price", {0.5f, 0.5f}, {300.0f, -240.0f}, {160.0f, 60.0f}, 46.0f, kGold);
  Caption(w, "SoldCaption", {0.5f, 0.5f}, {90.0f, -310.0f}, {200.0f, 50.0f}, "result_sold", 34.0f);
  view._totalSoldText = &Number(w, "Sold", {0.5f, 0.5f}, {300.0f, -310.0f}, {160.0f, 60.0f}, 46.0f, Color::white);
  Caption(w, "RunnersUpCaption", {0.5f, 0.5f}, {0.0f, -430.0f}, {600.0f, 50.0f}, "result_runners_up", 36.0f);
  for (int i = 0; i < 3; ++i) {
    // The centres fall at -170, 0 and 170, which leaves 40 between tiles of 130. They are pushed
    // from left to right, so the first candidate is the leftmost tile.
    view._otherCandidates.push_back(
        DishTile(w, "RunnerUp" + std::to_string(i), {-170.0f + 170.0f * static_cast<float>(i), -515.0f}, 130.0f, false));
  }

  // The click handlers run after this function has returned, so each keeps its own copy of the Ref
  // and tests it before calling the view.
  engine::Ref<SushiResultView> self = &view;
  widgets::Button("CollectButton", w, {0.5f, 0.0f}, {-230.0f, 30.0f}, {400.0f, 150.0f}, "result_collect", [self] {
    if (self) self->Claim(false);
  });
  engine::Button& video = widgets::Button(
      "VideoButton", w, {0.5f, 0.0f}, {230.0f, 30.0f}, {400.0f, 150.0f}, "result_collect_video",
      [self] {
        if (self) self->Claim(true);
      },
      Color{0.45f, 0.85f, 0.5f, 1.0f});
  view._getMoneyButton = &video;
  engine::Text& multiplier =
      widgets::Label("Multiplier", video.transform(), {1.0f, 1.0f}, {10.0f, 30.0f}, {120.0f, 70.0f}, "x3", 56.0f);
  multiplier.SetColor(kGold);
  view._multiplierText = &multiplier;
  engine::GameObject& timer = widgets::Element("Timer", video.transform(), {0.0f, 1.0f}, {-20.0f, 20.0f}, {70.0f, 70.0f});
  auto& timerImage = timer.AddComponent<engine::Image>();
  timerImage.sprite = "ui_rounded";
  timerImage.type = engine::ImageType::Filled;
  timerImage.fillMethod = engine::FillMethod::Radial360;
  timerImage.SetColor(kGold);
  // The timer overlaps a corner of the video button and must not take the clicks meant for it.
  timerImage.raycastTarget = false;
  view._timerButton = &timerImage;
  return view;
}

}  // namespace game
