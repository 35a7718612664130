/*
 * Builds the hat screen in code: a character wearing a hat, a line on how to get it, a scrolling
 * grid and the buttons. The grid starts without tiles; the view receives a tile template and the
 * grid's transform instead. Button presses are forwarded to HatsAndSkinsView, which holds
 * references to the parts it works with.
 */
#include "rewards/HatScreenPrefab.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/HatSelector.h"
#include "ui/ClosablePanel.h"
#include "ui/MenuWidgets.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Shared by the tile and the grid cell, so the two sizes cannot drift apart.
constexpr float kTile = 170.0f;

// Makes a square picture that takes no pointer hits, so a mark lying over a tile does not block
// the tile's button.
engine::GameObject& Mark(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 offset, float size,
                         const char* sprite) {
  engine::GameObject& mark = widgets::Element(name, parent, anchor, offset, {size, size});
  auto& image = mark.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return mark;
}

// The template wraps a function that builds a tile from scratch, so each run creates its own
// objects and binds the button to that tile's own view.
engine::Prefab<HatView> TileTemplate() {
  return engine::Prefab<HatView>([]() -> engine::GameObject& {
    engine::GameObject& tile = engine::CreateUIObject("HatTile", nullptr);
    static_cast<engine::RectTransform&>(tile.transform()).SetSizeDelta({kTile, kTile});
    auto& background = tile.AddComponent<engine::Image>();
    background.sprite = "ui_rounded";
    background.SetColor(Color{0.16f, 0.4f, 0.55f, 1.0f});
    auto& view = tile.AddComponent<HatView>();
    auto& button = tile.AddComponent<engine::Button>();
    button.targetGraphic = &background;
    engine::Ref<HatView> owner = &view;
    button.onClick.Bind(owner, [owner] { owner->Select(); }).Release();
    engine::Transform& self = tile.transform();
    view._empty = &Mark("Empty", self, {0.5f, 0.5f}, {}, 110.0f, "ui_no_hat");
    // Starts with an empty sprite name, because the template does not know which hat a tile will
    // stand for. The view keeps the image itself here, while the other marks are kept as objects.
    view._hat = Mark("Hat", self, {0.5f, 0.5f}, {}, 120.0f, "").GetComponent<engine::Image>();
    view._lock = &Mark("Lock", self, {0.0f, 0.0f}, {6.0f, 6.0f}, 56.0f, "ui_lock");
    view._selected = &Mark("Selected", self, {1.0f, 0.0f}, {-6.0f, 6.0f}, 56.0f, "ui_check");
    // The gift and the star have the same corner, offset and size, so they would overlap if both
    // were shown. The lock and the check mark have the two bottom corners.
    view._gift = &Mark("Gift", self, {0.0f, 1.0f}, {6.0f, -6.0f}, 50.0f, "ui_gift");
    view._star = &Mark("Star", self, {0.0f, 1.0f}, {6.0f, -6.0f}, 50.0f, "ui_star");
    return tile;
  });
}

}  // namespace

HatsAndSkinsView& BuildHatScreen(int sortOrder) {
  engine::GameObject& canvas = widgets::Canvas("HatCanvas", sortOrder);
  engine::GameObject& screen = widgets::Fill("HatScreen", canvas.transform(), Color{0.0f, 0.05f, 0.12f, 0.85f});
  // The view sits on the object that gets hidden, unlike the daily reward panel. Switching it off
  // before the view is added means the view's fields are filled in before the screen is first
  // activated.
  screen.SetActive(false);
  auto& view = screen.AddComponent<HatsAndSkinsView>();
  view._tile = TileTemplate();
  engine::Transform& root = screen.transform();
  widgets::LocalizedLabel("Title", root, {0.5f, 1.0f}, {0.0f, -90.0f}, {900.0f, 110.0f}, "hats_title", 70.0f);

  // The character wears the previewed hat.
  engine::GameObject& diver = Mark("Diver", root, {0.5f, 1.0f}, {0.0f, -230.0f}, 300.0f, "scene_diver");
  // A small element at the top centre of the character, serving as the point the HatSelector is
  // attached to. As a child it moves along with the character.
  engine::GameObject& head = widgets::Element("Head", diver.transform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
  auto& selector = head.AddComponent<HatSelector>();
  selector._ui = true;
  selector._uiSize = 180.0f;

  // Created empty, as the text depends on the hat being shown.
  view._description = &widgets::Label("HowToGet", root, {0.5f, 1.0f}, {0.0f, -560.0f}, {960.0f, 110.0f}, "", 40.0f);

  engine::GameObject& scroll = widgets::Element("Hats", root, {0.5f, 1.0f}, {0.0f, -690.0f}, {960.0f, 900.0f});
  scroll.AddComponent<engine::Image>().SetColor(Color{0.04f, 0.16f, 0.25f, 0.9f});
  // Clips the grid to this 960 by 900 window; without it, rows scrolled out would draw over the
  // rest of the screen.
  scroll.AddComponent<engine::RectMask2D>();
  auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
  scrollRect.horizontal = false;
  engine::GameObject& content = widgets::Element("Content", scroll.transform(), {0.5f, 1.0f}, {}, {960.0f, 900.0f});
  auto& grid = content.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {kTile, kTile};
  grid.spacing = {16.0f, 16.0f};
  grid.constraint = engine::GridConstraint::FixedColumnCount;
  // Five columns take 5 * 170 + 4 * 16 = 914, which fits the 960 width. A sixth would need 1100.
  grid.constraintCount = 5;
  grid.childAlignment = engine::Alignment::Top;
  auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
  // Lets the content height follow the number of rows, replacing the initial 900, so the scroll
  // range matches the tiles present.
  fitter.verticalFit = engine::FitMode::PreferredSize;
  // The masked element doubles as the viewport, so the area that clips and the area that scrolls
  // are the same.
  scrollRect.viewport = &static_cast<engine::RectTransform&>(scroll.transform());
  scrollRect.content = &static_cast<engine::RectTransform&>(content.transform());
  view._content = &content.transform();

  engine::Ref<HatsAndSkinsView> owner = &view;
  // The panel's close callback and the close button below both lead to Exit, so the two ways out
  // behave alike.
  screen.AddComponent<ClosablePanel>()._close = [owner] {
    if (owner) owner->Exit();
  };
  view._selectButton = &widgets::Button("WearButton", root, {0.5f, 0.0f}, {-250.0f, 90.0f}, {420.0f, 130.0f}, "hat_wear",
                                        [owner] {
                                          if (owner) owner->SelectShowingHat();
                                        });
  // Occupies exactly the same rectangle as the wear button, so the two are alternatives and just
  // one can be usable at a time. This one is kept as a game object, the other as the button
  // itself.
  view._getButton = &widgets::Button("GetButton", root, {0.5f, 0.0f}, {-250.0f, 90.0f}, {420.0f, 130.0f}, "hat_get",
                                     [owner] {
                                       if (owner) owner->GetButton();
                                     })
                         .gameObject();
  widgets::Button("CloseButton", root, {0.5f, 0.0f}, {250.0f, 90.0f}, {420.0f, 130.0f}, "close",
                  [owner] {
                    if (owner) owner->Exit();
                  },
                  Color{0.6f, 0.75f, 0.85f, 1.0f});
  return view;
}

}  // namespace game
