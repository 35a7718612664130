/*
 * Builds the panel that shows how the last dive went and connects it to a FishingResultView. The
 * view sits on the canvas while everything visible hangs under a panel, so hiding the panel leaves
 * the view's object active. The builder creates fixed captions, empty texts and containers, plus
 * prefabs for catch rows and dish icons, and stores their addresses in the view, which supplies
 * the contents. Both ways of closing lead to the view's Close.
 */
#include "scenes/FishingResultScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ClosablePanel.h"
#include "ui/MenuWidgets.h"

#include <string>

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kWindow{0.05f, 0.2f, 0.33f, 0.97f};
const Color kLight{0.95f, 0.98f, 1.0f, 1.0f};
const Color kSoft{0.68f, 0.84f, 0.94f, 1.0f};
const Color kGold{0.98f, 0.78f, 0.3f, 1.0f};
// The row's icon, name and count are 90, 480 and 180 wide, 750 together, which leaves 70 of the
// 820 for gaps.
constexpr Vector2 kRowSize{820.0f, 110.0f};
constexpr float kDishIcon = 130.0f;

// Pictures ignore raycasts, so a touch on one is left to whatever lies beneath it.
engine::Image& Picture(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 offset, float size) {
  auto& image = widgets::Element(name, parent, anchor, offset, {size, size}).AddComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// One catch row: picture, name, weight, and how many came home.
engine::Prefab<InventoryFish> CatchRow() {
  // The prefab is given a function that builds a row, not a finished row. The row starts without a
  // parent and with empty texts, and InventoryFish keeps pointers to the parts to fill.
  return engine::Prefab<InventoryFish>([]() -> GameObject& {
    GameObject& row = engine::CreateUIObject("Row", nullptr);
    row.GetComponent<engine::RectTransform>()->SetSizeDelta(kRowSize);
    auto& back = row.AddComponent<engine::Image>();
    back.sprite = "ui_rounded";
    back.SetColor({1.0f, 1.0f, 1.0f, 0.08f});
    back.raycastTarget = false;
    engine::Transform& self = row.transform();
    auto& fish = row.AddComponent<InventoryFish>();
    fish._icon = &Picture(self, "Icon", {0.0f, 0.5f}, {20.0f, 0.0f}, 90.0f);
    fish._nameText = &widgets::Label("Name", self, {0.0f, 0.5f}, {130.0f, 20.0f}, {480.0f, 50.0f}, "", 38.0f,
                                     engine::Alignment::Left);
    engine::Text& info = widgets::Label("Info", self, {0.0f, 0.5f}, {130.0f, -26.0f}, {480.0f, 40.0f}, "", 30.0f,
                                        engine::Alignment::Left);
    info.SetColor(kSoft);
    fish._infoText = &info;
    engine::Text& count = widgets::Label("Count", self, {1.0f, 0.5f}, {-30.0f, 0.0f}, {180.0f, 70.0f}, "", 52.0f,
                                         engine::Alignment::Right);
    count.SetColor(kGold);
    fish._amountLabel = &count;
    return row;
  });
}

engine::Prefab<engine::Image> DishIcon() {
  return engine::Prefab<engine::Image>([]() -> GameObject& {
    GameObject& icon = engine::CreateUIObject("Dish", nullptr);
    icon.GetComponent<engine::RectTransform>()->SetSizeDelta({kDishIcon, kDishIcon});
    auto& image = icon.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return icon;
  });
}

// A scrolling column of rows (a long catch scrolls; a short one sits at the top).
engine::Transform& Column(engine::Transform& window, const std::string& name, Vector2 offset, Vector2 size) {
  GameObject& area = widgets::Element(name, window, {0.5f, 1.0f}, offset, size);
  // The mask cuts off rows that scroll outside the area.
  area.AddComponent<engine::RectMask2D>();
  auto& scroll = area.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  GameObject& content = engine::CreateUIObject("Content", &area.transform());
  auto* rect = content.GetComponent<engine::RectTransform>();
  // Stretches the content across the area's full width and, with the pivot at its top, hangs it
  // from the upper edge, so rows start at the top. Because the anchors are stretched, the zero
  // width in the size below means exactly the area's width.
  rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition(Vector2::zero);
  // The height gives room for sixteen rows: 16 * 110 + 15 * 10 = 1910.
  rect->SetSizeDelta({0.0f, 2000.0f});
  scroll.content = rect;
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 10.0f;
  column.childAlignment = engine::Alignment::Top;
  // Returns the content and not the masked area, because rows must be parented to the part that
  // moves.
  return content.transform();
}

}  // namespace

// The view is returned with its panel hidden.
FishingResultView& BuildFishingResultScreen(int sortOrder) {
  GameObject& canvas = widgets::Canvas("DiveResultCanvas", sortOrder);
  auto& view = canvas.AddComponent<FishingResultView>();
  // Dark enough that the white hold buttons of the bar below read as covered.
  GameObject& panel = widgets::Fill("DiveResult", canvas.transform(), Color{0.0f, 0.02f, 0.06f, 0.86f});
  view._parrent = &panel;
  GameObject& windowObject = widgets::Element("Window", panel.transform(), {0.5f, 0.5f}, {}, {960.0f, 1500.0f});
  auto& frame = windowObject.AddComponent<engine::Image>();
  frame.sprite = "ui_rounded";
  frame.SetColor(kWindow);
  engine::Transform& window = windowObject.transform();

  widgets::LocalizedLabel("Title", window, {0.5f, 1.0f}, {0.0f, -40.0f}, {880.0f, 100.0f}, "dive_result_title", 66.0f)
      .SetColor(kLight);
  widgets::LocalizedLabel("DepthCaption", window, {0.5f, 1.0f}, {0.0f, -150.0f}, {880.0f, 50.0f}, "dive_result_depth",
                          36.0f)
      .SetColor(kSoft);
  engine::Text& depth = widgets::Label("Depth", window, {0.5f, 1.0f}, {0.0f, -205.0f}, {600.0f, 110.0f}, "", 96.0f);
  depth.SetColor(kLight);
  // The text starts empty and is written by the view.
  view._depthText = &depth;
  engine::Text& best =
      widgets::LocalizedLabel("Best", window, {0.5f, 1.0f}, {0.0f, -315.0f}, {600.0f, 60.0f}, "dive_result_record", 44.0f);
  best.SetColor(kGold);
  // The view gets the object and not the text, since the wording is translated from its key and
  // only its visibility is left to decide.
  view._bestText = &best.gameObject();

  widgets::LocalizedLabel("CatchCaption", window, {0.5f, 1.0f}, {0.0f, -400.0f}, {880.0f, 60.0f}, "dive_result_catch",
                          46.0f)
      .SetColor(kLight);
  // The 480 high area shows four whole rows, which take 4 * 110 + 3 * 10 = 470.
  view._fishCaughtParrent = &Column(window, "Catch", {0.0f, -470.0f}, {840.0f, 480.0f});
  engine::Text& noCatch = widgets::LocalizedLabel("NoCatch", window, {0.5f, 1.0f}, {0.0f, -560.0f}, {840.0f, 60.0f},
                                                  "dive_result_no_catch", 38.0f);
  noCatch.SetColor(kSoft);
  // This message lies over the area of the catch list, so it is meant for an empty list only; the
  // view switches it.
  view._fishCaughtEmpty = &noCatch.gameObject();
  view._fishAmountPrefab = CatchRow();

  widgets::LocalizedLabel("DishesCaption", window, {0.5f, 0.0f}, {0.0f, 420.0f}, {880.0f, 60.0f}, "dive_result_dishes",
                          46.0f)
      .SetColor(kLight);
  GameObject& dishes = widgets::Element("Dishes", window, {0.5f, 0.0f}, {0.0f, 250.0f}, {840.0f, kDishIcon + 20.0f});
  // The strip does not scroll. Five icons take 5 * 130 + 4 * 20 = 730 of its 840 units, and
  // anything reaching past its edges is cut off.
  dishes.AddComponent<engine::RectMask2D>();
  auto& row = dishes.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 20.0f;
  row.childAlignment = engine::Alignment::Center;
  view._sushiOpenedParrent = &dishes.transform();
  engine::Text& noDishes = widgets::LocalizedLabel("NoDishes", window, {0.5f, 0.0f}, {0.0f, 290.0f}, {840.0f, 60.0f},
                                                   "dive_result_no_dishes", 38.0f);
  noDishes.SetColor(kSoft);
  // Like the message for an empty catch, it shares its place with the list it stands in for.
  view._sushiOpenedEmpty = &noDishes.gameObject();
  view._dishIconPrefab = DishIcon();

  // The button and the closable panel each copy this Ref and test it, so neither calls into a view
  // that has been destroyed.
  engine::Ref<FishingResultView> owner(view);
  widgets::Button("OkButton", window, {0.5f, 0.0f}, {0.0f, 50.0f}, {420.0f, 140.0f}, "ok", [owner] {
    if (owner) owner->Close();
  });
  // Sits on the panel itself, so it is inactive whenever the panel is hidden.
  auto& closable = panel.AddComponent<ClosablePanel>();
  closable._close = [owner] {
    if (owner) owner->Close();
  };
  // Comes after all parts are built and wired; showing the panel again is up to the view through
  // _parrent.
  panel.SetActive(false);
  return view;
}

}  // namespace game
