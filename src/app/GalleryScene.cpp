/*
 * Fills the scene with a small world, then a canvas with the sprite grid at the top and a panel of
 * sample widgets at the bottom. The list of names drives both halves: each name becomes a grid
 * cell, and the widgets pick their pictures from the same list through the current sprite table,
 * which must therefore be loaded first. Small helpers create, place and decorate the elements, and
 * the builders position them by fixed offsets in canvas units. The components are wired together
 * here and then run by themselves; no state is kept between calls.
 */
#include "app/GalleryScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/DataDocument.h"
#include "engine/media/Camera.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/Screen.h"
#include "engine/media/SpriteTable.h"
#include "engine/media/SpriteWarmup.h"
#include "engine/media/Volume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <string>

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr int kColumns = 5;
constexpr float kCell = 196.0f;
constexpr float kCellGap = 8.0f;
constexpr float kPicture = 130.0f;
const Color kPanel{0.04f, 0.10f, 0.20f, 0.85f};
const Color kAccent{0.98f, 0.72f, 0.26f, 1.0f};

// The cast is unchecked, so pass only objects whose transform is a RectTransform. Those used here
// come from CreateUIObject; the world's objects come from CreateGameObject and must not be passed.
RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// An element anchored at `anchor` of its parent (0..1 each way), pivoting on the same
// point, `offset` canvas units from it.
GameObject& Element(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 offset, Vector2 size) {
  GameObject& object = engine::CreateUIObject(name, &parent);
  RectTransform& rect = Rect(object);
  rect.SetAnchors(anchor, anchor);
  // With the pivot on the anchor, the offset is measured between matching points: anchor {0, 1}
  // with offset {40, -240} puts the element's top left corner 40 to the right of the parent's and
  // 240 below it. From a top anchor, going down is negative.
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition(offset);
  rect.SetSizeDelta(size);
  return object;
}

// Makes the object fill its parent and follow its size, less `inset` on each side: {14, 14} inside
// an 80 by 80 parent leaves 52 by 52.
void Stretch(GameObject& object, Vector2 inset = {}) {
  RectTransform& rect = Rect(object);
  rect.SetAnchors(Vector2::zero, Vector2::one);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetOffsetMin(inset);
  rect.SetOffsetMax(-inset);
}

engine::Image& AddImage(GameObject& object, const std::string& sprite, Color color = Color::white) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.SetColor(color);
  return image;
}

engine::Text& AddText(GameObject& object, std::string text, float size, engine::Alignment alignment,
                      Color color = Color::white) {
  auto& label = object.AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.fontSize = size;
  label.alignment = alignment;
  label.SetColor(color);
  // A text may lie over a control, as on the button. Out of the raycast, it leaves the pointer to
  // the image beneath.
  label.raycastTarget = false;
  return label;
}

GameObject& Label(const char* text, engine::Transform& parent, Vector2 anchor, Vector2 offset, Vector2 size,
                  float fontSize = 26.0f) {
  GameObject& object = Element("Label", parent, anchor, offset, size);
  AddText(object, text, fontSize, engine::Alignment::Center, Color(0.8f, 0.9f, 1.0f, 1.0f));
  return object;
}

// The first sprite drawn as the given shape, so the sliced and filled samples have a
// rounded panel and a disc to show (empty when the table has none).
std::string FirstShape(const std::vector<std::string>& names, engine::SpriteShape shape) {
  // The names are only keys; the definitions come from the current table, and a name it lacks is
  // skipped. The shape is compared only after the kind, since it matters just for sprites of kind
  // Shape.
  for (const std::string& name : names)
    if (const auto* definition = engine::SpriteTable::Current().Find(name);
        definition && definition->kind == engine::SpriteDefinition::Kind::Shape && definition->shape == shape)
      return name;
  return {};
}

std::string FirstEmoji(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (const auto* definition = engine::SpriteTable::Current().Find(name);
        definition && definition->kind == engine::SpriteDefinition::Kind::Emoji)
      return name;
  return {};
}

// Counts the button's clicks on its label, to show the pointer routing at work.
class ClickCounter : public engine::Behaviour {
 public:
  // Both are assigned after AddComponent has returned, so Awake has to run later than that. Run
  // with no button, it would return without subscribing and no click would be counted.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> label;
  void Awake() override {
    if (!button) return;
    _subscription = button->onClick.Subscribe([this] {
      ++_clicks;
      // The label is optional: without it the clicks are still counted.
      if (label) label->SetText("Clicked " + std::to_string(_clicks) + "×");
    });
  }

 private:
  // The callback captures `this`, so its subscription is held by the same object and goes when the
  // object does.
  engine::Subscription _subscription;
  int _clicks = 0;
};

void BuildWorld() {
  GameObject& cameraObject = engine::CreateGameObject("Main Camera");
  cameraObject.tag = engine::Camera::kMainCameraTag;
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 5.0f;
  camera.backgroundColor = Color(0.05f, 0.22f, 0.38f, 1.0f);

  GameObject& rope = engine::CreateGameObject("Rope");
  auto& line = rope.AddComponent<engine::LineRenderer>();
  line.startWidth = 0.08f;
  line.endWidth = 0.03f;
  line.startColor = Color(0.95f, 0.85f, 0.6f, 1.0f);
  line.endColor = Color(0.95f, 0.85f, 0.6f, 0.4f);
  line.sortingOrder = -1;
  std::vector<engine::Vector3> points;
  // The bound is inclusive: 25 points make 24 segments, and t reaches exactly 1 at the right end.
  // Halfway, at i = 12, x is 0 and y is -4.4 + 0.25 * sin(6), about -4.47. The 12 radians give the
  // rope nearly two waves.
  for (int i = 0; i <= 24; ++i) {
    const float t = static_cast<float>(i) / 24.0f;
    points.emplace_back(-2.6f + 5.2f * t, -4.4f + 0.25f * std::sin(t * 12.0f), 0.0f);
  }
  line.SetPositions(points);

  GameObject& bubbles = engine::CreateGameObject("Bubbles");
  bubbles.transform().SetPosition({2.2f, -4.8f, 0.0f});
  auto& particles = bubbles.AddComponent<engine::ParticleSystem>();
  particles.startSpeed = 1.2f;
  particles.startSize = 0.14f;
  particles.startLifetime = 6.0f;
  // Six a second, each living six seconds, settles at about 36 bubbles alive at once.
  particles.rateOverTime = 6.0f;
  particles.coneAngle = 12.0f;
  particles.startColor = Color(0.8f, 0.95f, 1.0f, 0.6f);

  GameObject& volumeObject = engine::CreateGameObject("Post-processing");
  auto& volume = volumeObject.AddComponent<engine::Volume>();
  volume.vignette().SetIntensity(0.35f);
  volume.vignette().SetSmoothness(0.4f);
  volume.vignette().color = Color(0.0f, 0.03f, 0.08f, 0.9f);
}

// `pixelsPerUnit`: Screen pixels per canvas unit.
void BuildSpriteGrid(engine::Transform& canvas, const std::vector<std::string>& names, float pixelsPerUnit) {
  GameObject& header = Element("Header", canvas, {0.5f, 1.0f}, {0.0f, -24.0f}, {1040.0f, 80.0f});
  AddText(header, "Sprite gallery · " + std::to_string(names.size()) + " sprites", 48.0f, engine::Alignment::Center,
          kAccent);

  // The header ends 104 below the canvas top and this view covers 120 to 1140. The widget panel
  // takes the lowest 764 units, so the two stay apart only on a canvas at least 1904 units high.
  GameObject& view = Element("Sprites", canvas, {0.5f, 1.0f}, {0.0f, -120.0f}, {1040.0f, 1020.0f});
  AddImage(view, "", kPanel);
  view.AddComponent<engine::RectMask2D>();
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;

  GameObject& content = engine::CreateUIObject("Content", &view.transform());
  RectTransform& contentRect = Rect(content);
  // Rounds up, so a part-filled last row counts: 12 names give (12 + 4) / 5 = 3 rows, and no names
  // give 0.
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect.SetPivot({0.5f, 1.0f});
  contentRect.SetAnchoredPosition(Vector2::zero);
  // The width is 0 because the anchors already span the view. Each row counts with one gap, and
  // one more gap closes the column: 3 rows need 3 * 204 + 8 = 620, which is three cells, two gaps
  // between them and the padding above and below.
  contentRect.SetSizeDelta({0.0f, static_cast<float>(rows) * (kCell + kCellGap) + kCellGap});
  auto& grid = content.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {kCell, kCell};
  grid.spacing = {kCellGap, kCellGap};
  // The side padding makes the columns fill the view exactly: 5 * 196 + 4 * 8 + 2 * 14 = 1040. A
  // change to the cell size, the gap or the column count needs a new value here or a new view
  // width.
  grid.padding = {14.0f, 14.0f, kCellGap, kCellGap};
  grid.constraint = engine::GridConstraint::FixedColumnCount;
  grid.constraintCount = kColumns;
  // The scroll rect moves the content within the viewport, which is the masked view itself.
  scroll.content = contentRect;
  scroll.viewport = Rect(view);

  for (const std::string& name : names) {
    // The cell gets no anchors or size of its own: the grid layout on the content arranges it.
    // What is inside the cell is placed by hand.
    GameObject& cell = engine::CreateUIObject(name, &content.transform());
    AddImage(cell, "", Color(1.0f, 1.0f, 1.0f, 0.06f));
    GameObject& picture = Element("Sprite", cell.transform(), {0.5f, 1.0f}, {0.0f, -10.0f}, {kPicture, kPicture});
    AddImage(picture, name).preserveAspect = true;
    // Cells scrolled into view later would otherwise build their images in that frame.
    engine::SpriteWarmup::Request(name, Vector2(kPicture, kPicture) * pixelsPerUnit);
    // In a cell 196 high the picture covers 10 to 140 from the top and this caption 144 to 192, so
    // a larger kPicture would run into the name.
    GameObject& caption = Element("Name", cell.transform(), {0.5f, 0.0f}, {0.0f, 4.0f}, {188.0f, 48.0f});
    auto& text = AddText(caption, name, 18.0f, engine::Alignment::Center, Color(0.85f, 0.92f, 1.0f, 1.0f));
    // Sprite names differ in length; within these bounds a long one can shrink to fit the 188
    // units.
    text.enableAutoSizing = true;
    text.fontSizeMin = 10.0f;
    text.fontSizeMax = 20.0f;
  }
}

// The sprites the widgets are drawn with, picked from the table once.
struct WidgetSprites {
  // Each of these is empty when the table has no sprite of that sort.
  std::string emoji;
  std::string disc;
  std::string rounded;
};

// Row 1: the image kinds.
void BuildImageKinds(engine::Transform& root, const WidgetSprites& sprites) {
  const float rowTop = -30.0f;
  const struct {
    const char* caption;
    engine::ImageType type;
    engine::FillMethod method;
    float amount;
  } kinds[] = {{"simple", engine::ImageType::Simple, engine::FillMethod::Horizontal, 1.0f},
               {"sliced", engine::ImageType::Sliced, engine::FillMethod::Horizontal, 1.0f},
               {"fill horizontal", engine::ImageType::Filled, engine::FillMethod::Horizontal, 0.7f},
               {"fill vertical", engine::ImageType::Filled, engine::FillMethod::Vertical, 0.45f},
               {"fill radial", engine::ImageType::Filled, engine::FillMethod::Radial360, 0.65f}};
  // Five samples in steps of 196 start at 40 and end at 824 + 170 = 994, inside the panel's 1040.
  // A sixth would stick out.
  float x = 40.0f;
  for (const auto& kind : kinds) {
    GameObject& object = Element(kind.caption, root, {0.0f, 1.0f}, {x, rowTop}, {170.0f, 150.0f});
    const bool sliced = kind.type == engine::ImageType::Sliced;
    // The table's unfilled entries carry a fill method too, just to complete the row, so the type
    // is tested along with the method.
    const bool radial = kind.method == engine::FillMethod::Radial360 && kind.type == engine::ImageType::Filled;
    auto& image =
        AddImage(object, sliced ? sprites.rounded : radial ? sprites.disc : sprites.emoji, sliced ? kAccent : Color::white);
    image.type = kind.type;
    image.fillMethod = kind.method;
    image.SetFillAmount(kind.amount);
    // A sliced image is meant to stretch to its rectangle, so only the other kinds keep the
    // sprite's proportions.
    image.preserveAspect = !sliced;
    // The samples are 150 high, so the caption starts 6 units below them. It ends at -222, above
    // the text row at -240.
    Label(kind.caption, root, {0.0f, 1.0f}, {x, rowTop - 156.0f}, {170.0f, 36.0f}, 22.0f);
    x += 196.0f;
  }
}

// Row 2: rich text in Latin and Cyrillic with inline emoji, and a right-to-left line.
void BuildTexts(engine::Transform& root) {
  GameObject& rich = Element("Rich text", root, {0.0f, 1.0f}, {40.0f, -240.0f}, {960.0f, 120.0f});
  AddText(rich,
          "Rich text: <color=#FFD24A>gold</color>, <size=150%>big</size>, <color=#7FE0FF>blue</color> 🐟🍣\n"
          "Кириллица: Привет, риф! Суши-бар открыт.",
          34.0f, engine::Alignment::Left);
  GameObject& rtl = Element("Right to left", root, {0.0f, 1.0f}, {40.0f, -362.0f}, {960.0f, 48.0f});
  auto& rtlText = AddText(rtl, "שלום עולם · مرحبا", 30.0f, engine::Alignment::Right, Color(0.8f, 0.9f, 1.0f, 1.0f));
  // The literal holds its letters in reading order, not reversed by hand; the direction is given
  // to the component by this flag, separately from the alignment.
  rtlText.isRightToLeftText = true;
}

// Row 3, left: a button that counts its clicks.
void BuildCountingButton(engine::Transform& root, const WidgetSprites& sprites, float top) {
  GameObject& buttonObject = Element("Button", root, {0.0f, 1.0f}, {40.0f, top}, {280.0f, 100.0f});
  AddImage(buttonObject, sprites.rounded, kAccent).type = engine::ImageType::Sliced;
  auto& button = buttonObject.AddComponent<engine::Button>();
  // The text is a child, so it can stretch over the button while the button's own object carries
  // the image and the click counter.
  GameObject& buttonLabel = engine::CreateUIObject("Text", &buttonObject.transform());
  Stretch(buttonLabel);
  auto& buttonText = AddText(buttonLabel, "Button", 36.0f, engine::Alignment::Center, Color(0.1f, 0.1f, 0.15f, 1.0f));
  auto& counter = buttonObject.AddComponent<ClickCounter>();
  counter.button = button;
  counter.label = buttonText;
}

// Row 3, middle: a slider with its fill and handle.
void BuildSlider(engine::Transform& root, const WidgetSprites& sprites, float top) {
  // The 30 units centre the slider on its neighbour: the button is 100 high and this bar 40, so
  // both have their middle at top - 50.
  GameObject& sliderObject = Element("Slider", root, {0.0f, 1.0f}, {360.0f, top - 30.0f}, {360.0f, 40.0f});
  AddImage(sliderObject, sprites.rounded, Color(1.0f, 1.0f, 1.0f, 0.25f)).type = engine::ImageType::Sliced;
  GameObject& fillArea = engine::CreateUIObject("Fill Area", &sliderObject.transform());
  Stretch(fillArea);
  GameObject& fill = engine::CreateUIObject("Fill", &fillArea.transform());
  Stretch(fill);
  AddImage(fill, sprites.rounded, Color(0.35f, 0.8f, 1.0f, 1.0f)).type = engine::ImageType::Sliced;
  GameObject& handleArea = engine::CreateUIObject("Handle Area", &sliderObject.transform());
  Stretch(handleArea);
  GameObject& handle = engine::CreateUIObject("Handle", &handleArea.transform());
  // Only the size is set; the handle's place along the bar is left to the slider.
  Rect(handle).SetSizeDelta({56.0f, 56.0f});
  AddImage(handle, sprites.disc, Color::white);
  auto& slider = sliderObject.AddComponent<engine::Slider>();
  slider.fillRect = Rect(fill);
  slider.handleRect = Rect(handle);
  // The value is set last, when the slider already knows both parts that have to show it.
  slider.SetValue(0.6f);
  Label("slider", root, {0.0f, 1.0f}, {360.0f, top - 76.0f}, {360.0f, 36.0f}, 22.0f);
}

// Row 3, right: a toggle, on.
void BuildToggle(engine::Transform& root, const WidgetSprites& sprites, float top) {
  GameObject& toggleObject = Element("Toggle", root, {0.0f, 1.0f}, {770.0f, top}, {80.0f, 80.0f});
  AddImage(toggleObject, sprites.rounded, Color(1.0f, 1.0f, 1.0f, 0.3f)).type = engine::ImageType::Sliced;
  GameObject& check = engine::CreateUIObject("Checkmark", &toggleObject.transform());
  // The inset leaves a rim of the box visible around the mark.
  Stretch(check, {14.0f, 14.0f});
  auto& checkImage = AddImage(check, sprites.disc, kAccent);
  auto& toggle = toggleObject.AddComponent<engine::Toggle>();
  toggle.graphic = checkImage;
  // Switched on only after the graphic is assigned, so the state has its mark to act on.
  toggle.SetIsOn(true);
  // Wider than the box, the caption starts 30 further left so that both are centred on x = 810.
  Label("toggle", root, {0.0f, 1.0f}, {740.0f, top - 86.0f}, {140.0f, 36.0f}, 22.0f);
}

// Row 4, left: a canvas group at half alpha.
void BuildFadedGroup(engine::Transform& root, const WidgetSprites& sprites) {
  GameObject& group = Element("Canvas group", root, {0.0f, 1.0f}, {40.0f, -580.0f}, {460.0f, 120.0f});
  AddImage(group, sprites.rounded, Color(0.9f, 0.4f, 0.5f, 1.0f)).type = engine::ImageType::Sliced;
  // The image and the text keep opaque colours of their own; the fading comes from the group on
  // their shared object, so one value covers both.
  group.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  GameObject& groupLabel = engine::CreateUIObject("Text", &group.transform());
  Stretch(groupLabel);
  AddText(groupLabel, "Canvas group at 50%", 32.0f, engine::Alignment::Center);
}

// Row 4, right: a masked strip of ten sprites that scrolls sideways.
void BuildScrollStrip(engine::Transform& root, const std::vector<std::string>& names) {
  GameObject& list = Element("Scroll rect", root, {0.0f, 1.0f}, {540.0f, -580.0f}, {460.0f, 120.0f});
  AddImage(list, "", Color(1.0f, 1.0f, 1.0f, 0.12f));
  list.AddComponent<engine::RectMask2D>();
  auto& listScroll = list.AddComponent<engine::ScrollRect>();
  listScroll.vertical = false;
  GameObject& strip = engine::CreateUIObject("Content", &list.transform());
  RectTransform& stripRect = Rect(strip);
  // Pinned to the left edge over the full height, so the size below gives the real width and adds
  // nothing to the height.
  stripRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  stripRect.SetPivot({0.0f, 0.5f});
  stripRect.SetAnchoredPosition(Vector2::zero);
  // The tenth item starts at 10 + 9 * 118 = 1072 and ends at 1180, which leaves 20 at the end. The
  // view shows 460 of the 1200 units; the other 740 are reached by dragging. More items need a
  // wider strip.
  stripRect.SetSizeDelta({1200.0f, 0.0f});
  listScroll.content = stripRect;
  for (int i = 0; i < 10; ++i) {
    GameObject& item = Element("Item", strip.transform(), {0.0f, 0.5f}, {10.0f + 118.0f * static_cast<float>(i), 0.0f},
                               {108.0f, 100.0f});
    // Spreads the picks over the whole list: with 25 names the indices are 0, 2, 5, 7, 10 and so
    // on up to 22. As i stays below 10, the index stays below the size. The test before it keeps
    // an empty list from being indexed.
    AddImage(item, i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i) * names.size() / 10] : "")
        .preserveAspect = true;
  }
  // Ends 734 below the panel's top, just inside its height of 740; another row needs a taller
  // panel.
  Label("scroll rect (drag)", root, {0.0f, 1.0f}, {540.0f, -704.0f}, {460.0f, 30.0f}, 22.0f);
}

void BuildWidgets(engine::Transform& canvas, const std::vector<std::string>& names) {
  GameObject& panel = Element("Widgets", canvas, {0.5f, 0.0f}, {0.0f, 24.0f}, {1040.0f, 740.0f});
  AddImage(panel, FirstShape(names, engine::SpriteShape::RoundedRect), kPanel).type = engine::ImageType::Sliced;
  engine::Transform& root = panel.transform();
  // The values are matched to the fields by position, so their order must follow the struct:
  // emoji, disc, rounded.
  const WidgetSprites sprites{FirstEmoji(names), FirstShape(names, engine::SpriteShape::Circle),
                              FirstShape(names, engine::SpriteShape::RoundedRect)};
  BuildImageKinds(root, sprites);
  BuildTexts(root);
  // Shared by the three controls of row 3, so that they move together. The rows below have offsets
  // of their own and would not follow.
  const float controlsTop = -440.0f;
  BuildCountingButton(root, sprites, controlsTop);
  BuildSlider(root, sprites, controlsTop);
  BuildToggle(root, sprites, controlsTop);
  BuildFadedGroup(root, sprites);
  BuildScrollStrip(root, names);
}

}  // namespace

std::vector<std::string> ReadSpriteNames(const std::filesystem::path& spritesJson) {
  const auto document = engine::DataDocument::FromFile(spritesJson, "data/sprites.json");
  std::vector<std::string> names;
  // The document stays in a local while its members are walked. Only the keys are copied out, so
  // the list does not depend on it afterwards.
  for (const auto& [name, node] : document->Root().Child("sprites").Members()) names.push_back(name);
  return names;
}

void BuildGalleryScene(const std::vector<std::string>& spriteNames) {
  BuildWorld();
  GameObject& canvasObject = engine::CreateUIObject("Canvas", nullptr);
  const auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  // Worked out here because the grid requests its pictures in screen pixels: at a factor of 0.5 a
  // 130 unit picture is requested at 65 pixels. The screen size is read once, so a later resize
  // does not change what was requested.
  const float pixelsPerUnit = engine::CanvasScaleFactor(
      Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())),
      canvas.referenceResolution, canvas.matchWidthOrHeight);
  BuildSpriteGrid(canvasObject.transform(), spriteNames, pixelsPerUnit);
  BuildWidgets(canvasObject.transform(), spriteNames);
}

}  // namespace app
