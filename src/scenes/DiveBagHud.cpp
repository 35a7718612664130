/*
 * Builds the bag's widgets on the dive canvas and ties them to one PlayerInventory. The counter
 * comes first, then the banner, then the panel, so the panel's dimmer lies above the other two
 * when it opens. From then on the bag drives the display: its add and remove events refresh the
 * counter and the overweight icon. Taps go the other way: the counter opens the panel, a row sends
 * its fish to the panel's info box, and a row's bin calls back into the row itself.
 */
#include "scenes/DiveBagHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/LabelLocalization.h"
#include "ui/ScreenElements.h"

#include <string>

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kRowSize{860.0f, 120.0f};

// Adds three star images, left to right, to the view's `_stars`: the x offsets come out as -50, 0
// and 50, and at 44 wide each they leave gaps of 6. The order in the list is the order on screen.
StarsView& Stars(engine::Transform* parent, Vector2 position) {
  GameObject& row = Element("Stars", parent, position, {150.0f, 48.0f});
  auto& view = row.AddComponent<StarsView>();
  for (int i = 0; i < 3; ++i) {
    engine::Image& star = Picture("Star", &row.transform(), {-50.0f + 50.0f * static_cast<float>(i), 0.0f},
                                  {44.0f, 44.0f}, "ui_star");
    // A filled image can be drawn in part, from one side to the other, so a star need not be
    // simply on or off.
    star.type = engine::ImageType::Filled;
    star.fillMethod = engine::FillMethod::Horizontal;
    view._stars.push_back(&star);
  }
  return view;
}

// One bag row: picture, name, weight, stars, and a button that throws the entry away.
engine::Prefab<InventoryFish> RowPrefab(engine::Ref<InventoryPanel> panel) {
  // The panel keeps this recipe and can run it after RowPrefab has returned, so the panel is
  // captured by value as a Ref and not by reference to the parameter.
  return engine::Prefab<InventoryFish>([panel]() -> GameObject& {
    GameObject& row = engine::CreateUIObject("Row", nullptr);
    row.GetComponent<engine::RectTransform>()->SetSizeDelta(kRowSize);
    // Barely visible at 8% opacity, but it spans the whole row and gives the button below a
    // surface to be tapped on.
    row.AddComponent<engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.08f});
    engine::Transform* self = &row.transform();
    auto& fish = row.AddComponent<InventoryFish>();
    fish._icon = &Picture("Icon", self, {-360.0f, 0.0f}, {96.0f, 96.0f}, "");
    engine::Text& name = Label("Name", self, {-110.0f, 22.0f}, {380.0f, 50.0f}, 38.0f);
    name.alignment = engine::Alignment::Left;
    fish._nameText = &name;
    engine::Text& info = Label("Info", self, {-110.0f, -28.0f}, {380.0f, 44.0f}, 30.0f);
    info.alignment = engine::Alignment::Left;
    info.SetColor({0.75f, 0.88f, 0.95f, 1.0f});
    fish._infoText = &info;
    fish._starsView = &Stars(self, {190.0f, 0.0f});

    // Tapping the row shows the fish in the info box.
    auto& pick = row.AddComponent<engine::Button>();
    engine::Ref<InventoryFish> owner = &fish;
    // A tap does nothing when the panel is gone or the row holds no fish yet; both are checked
    // before the fish is dereferenced.
    pick.onClick.Bind(owner, [owner, panel] {
      if (panel && owner->Fish()) panel->RenderInfo(*owner->Fish());
    }).Release();

    // Lies inside the row's own tap area: the row reaches 430 to the right of its centre, the bin
    // covers 310 to 410. Being a child with a button of its own, it takes the tap there instead of
    // the row.
    engine::Button& bin = ColoredButton("ThrowAway", self, {360.0f, 0.0f}, {100.0f, 100.0f}, screen_colors::kClose);
    Picture("Bin", &bin.transform(), {}, {64.0f, 64.0f}, "ui_trash");
    bin.onClick.Bind(owner, &InventoryFish::InvokeButton1).Release();
    // The whole object is handed over, not just the Button, so the red face and its picture
    // disappear together.
    fish._button1ToHide = &bin.gameObject();
    return row;
  });
}

// Puts the InventoryPanel on the dimmer itself, so switching that one object shows or hides the
// window, info box and list together. The panel is returned closed.
InventoryPanel& BuildPanel(engine::Transform* canvas, PlayerInventory& bag) {
  GameObject& screen = Dimmer("BagPanel", canvas);
  engine::Transform& window = ScreenWindow(screen, {960.0f, 1500.0f}, "bag_title");
  auto& panel = screen.AddComponent<InventoryPanel>();
  panel._inventory = &bag;

  // The info box of the picked row.
  Picture("InfoBack", &window, {0.0f, 470.0f}, {880.0f, 250.0f}, "", {0.0f, 0.0f, 0.0f, 0.25f});
  panel._icon = &Picture("InfoIcon", &window, {-320.0f, 470.0f}, {180.0f, 180.0f}, "");
  engine::Text& info = Label("InfoText", &window, {110.0f, 470.0f}, {600.0f, 230.0f}, 36.0f);
  info.alignment = engine::Alignment::Left;
  panel._infoText = &info;

  Picture("WeightIcon", &window, {-160.0f, 300.0f}, {70.0f, 70.0f}, "equipment_fish_bag");
  NumberText& weight = NumberLabel("Weight", &window, {20.0f, 300.0f}, {260.0f, 70.0f});
  // Translated once, while the HUD is built. These settings repeat those of the counter in
  // BuildDiveBagHud; change both together, or the same weight will look different in the two
  // places.
  weight._outer = LabelLocalization::Translate("kg");
  weight._showNeededNumber = true;
  weight._pad = 1;
  weight._neededNumberColor = {0.75f, 0.88f, 0.95f, 1.0f};
  weight._playerAnimation = false;
  // Its first showing comes after the panel wrote the weight: kept in tenths like the counter.
  weight._useFloat = true;
  panel._weightCounter = &weight;

  GameObject& list = Element("List", &window, {0.0f, -320.0f}, {900.0f, 1120.0f});
  // Cuts off rows that scroll past the edges of the list, which would otherwise be drawn over the
  // info box and the weight.
  list.AddComponent<engine::RectMask2D>();
  auto& scroll = list.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  GameObject& content = engine::CreateUIObject("Content", &list.transform());
  auto* contentRect = content.GetComponent<engine::RectTransform>();
  // Stretched along the top edge of the list with the pivot at the top: the width follows the list
  // (a size delta of 0) and the height extends downwards, so the first row starts at the top.
  contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  contentRect->SetAnchoredPosition(Vector2::zero);
  // Room for 22 rows as built: 10 of padding, 22 rows of 120 and 21 gaps of 12 make 2902.
  contentRect->SetSizeDelta({0.0f, 3000.0f});
  scroll.content = contentRect;
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 12.0f;
  column.padding.top = 10.0f;
  column.childAlignment = engine::Alignment::Top;
  panel._inventoryParrent = &content.transform();
  // A child of the window and not of the content, so the column layout doesn't place it and it
  // doesn't scroll.
  panel._emptyText = &LocalizedLabel("EmptyText", &window, {0.0f, 0.0f}, {800.0f, 80.0f}, 44.0f, "bag_nothing").gameObject();
  // Made after the panel exists, because each row's tap handler needs a Ref to it.
  panel._fishPrefab = RowPrefab(&panel);
  screen.SetActive(false);
  return panel;
}

// Leaves the banner object active; only its "New" mark starts hidden.
NewFishInfo& BuildBanner(engine::Transform* canvas, PlayerInventory& bag) {
  // Under the row of the gauges, the bag counter and the compass, clear of all three.
  GameObject& banner = Element("NewFishInfo", canvas, {0.0f, -530.0f}, {620.0f, 170.0f});
  // Hung from the middle of the top edge, so the 530 units down to it stay the same on taller
  // screens.
  Anchor(banner, {0.5f, 1.0f});
  banner.AddComponent<engine::Image>().SetColor({0.02f, 0.1f, 0.18f, 0.8f});
  engine::Transform* self = &banner.transform();
  auto& info = banner.AddComponent<NewFishInfo>();
  info._inventory = &bag;
  // Far enough up to leave the screen from its place under the gauges.
  info._moveOffset = {0.0f, 800.0f};
  info._icon = &Picture("Icon", self, {-230.0f, 0.0f}, {130.0f, 130.0f}, "");
  engine::Text& name = Label("Name", self, {60.0f, 35.0f}, {420.0f, 56.0f}, 42.0f);
  name.alignment = engine::Alignment::Left;
  info._nameText = &name;
  engine::Text& numbers = Label("Numbers", self, {-40.0f, -35.0f}, {220.0f, 50.0f}, 34.0f);
  numbers.alignment = engine::Alignment::Left;
  info._numbersText = &numbers;
  info._starsView = &Stars(self, {180.0f, -35.0f});
  engine::Text& fresh = LocalizedLabel("New", self, {250.0f, 95.0f}, {200.0f, 50.0f}, 36.0f, "bag_new");
  fresh.SetColor({1.0f, 0.85f, 0.3f, 1.0f});
  info._newText = &fresh.gameObject();
  fresh.gameObject().SetActive(false);
  return info;
}

}  // namespace

// The returned pointers are borrowed: the objects live under `canvas` and go away with it.
DiveBagHud BuildDiveBagHud(engine::Transform* canvas, PlayerInventory& bag) {
  DiveBagHud hud;
  engine::Ref<PlayerInventory> bagRef = &bag;

  // The weight counter under the gauge panel, clear of its glow below the rating; tapping it
  // opens the bag.
  engine::Button& counter = ColoredButton("BagButton", canvas, {250.0f, -350.0f}, {440.0f, 90.0f},
                                          {0.02f, 0.1f, 0.18f, 0.55f});
  // Measured from the top left corner: centred at 250 and 440 wide, the button covers 30 to 470
  // from the left edge.
  Anchor(counter.gameObject(), {0.0f, 1.0f});
  engine::Transform* self = &counter.transform();
  Picture("Icon", self, {-170.0f, 0.0f}, {70.0f, 70.0f}, "equipment_fish_bag");
  NumberText& weight = NumberLabel("Weight", self, {20.0f, 0.0f}, {280.0f, 70.0f});
  weight._outer = LabelLocalization::Translate("kg");
  weight._showNeededNumber = true;
  weight._pad = 1;
  weight._neededNumberColor = {0.75f, 0.88f, 0.95f, 1.0f};
  weight._playerAnimation = false;
  weight._useFloat = true;
  hud.weight = &counter.gameObject().AddComponent<InventoryView>();
  hud.weight->_text = &weight;
  hud.weight->_inventory = bagRef;

  engine::Image& icon = Picture("Overweight", self, {250.0f, 0.0f}, {80.0f, 80.0f}, "bag_overweight");
  hud.overweight = &icon.gameObject().AddComponent<OverweightIcon>();
  hud.overweight->_inventory = bagRef;
  hud.overweight->_image = &icon;
  hud.overweight->_overweight = "bag_overweight";
  hud.overweight->_fullOverweight = "bag_full";
  hud.overweight->_fullOverweightCrossed = "bag_full_crossed";
  // Switches off the image alone. The object stays active, so the OverweightIcon on it can still
  // be rendered and bring the picture back.
  icon.SetEnabled(false);

  hud.banner = &BuildBanner(canvas, bag);
  hud.panel = &BuildPanel(canvas, bag);
  // Has to follow BuildPanel, since the button is given the finished panel to open.
  hud.button = &counter.gameObject().AddComponent<InventoryButton>();
  hud.button->_panel = hud.panel;
  engine::Ref<InventoryButton> button = hud.button;
  counter.onClick.Bind(button, &InventoryButton::Open).Release();

  // Separate Refs for the handlers to copy; capturing `hud` by reference would leave them with a
  // local that ends with this function.
  engine::Ref<InventoryView> view = hud.weight;
  engine::Ref<OverweightIcon> warning = hud.overweight;
  // Adding and removing both end in OnFishAdd and the fish itself is ignored, so the view has to
  // take the weight from its `_inventory` and can't keep a sum from the events.
  bag._onAddFish.Bind(view, [view](const Ingredient&) { view->OnFishAdd(); }).Release();
  bag._onRemoveFish.Bind(view, [view](const Ingredient*) { view->OnFishAdd(); }).Release();
  bag._onAddFish.Bind(warning, [warning](const Ingredient&) { warning->Render(); }).Release();
  bag._onRemoveFish.Bind(warning, [warning](const Ingredient*) { warning->Render(); }).Release();
  return hud;
}

}  // namespace game
