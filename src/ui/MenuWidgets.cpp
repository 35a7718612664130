/*
 * Builds menu pieces in layers: Element places a rectangle, Label puts text on it, LocalizedLabel
 * makes that text follow the language, and Button joins an element, an image and a localized
 * caption. Canvas and Fill create their objects directly. Each builder returns a reference to what
 * it made, so the caller can adjust it further.
 */
#include "ui/MenuWidgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/LabelLocalization.h"
#include "ui/LocalizedTMPro.h"

namespace game::widgets {
namespace {

// The cast is unchecked: pass only objects whose transform is a RectTransform, such as those
// CreateUIObject makes here.
engine::RectTransform& RectOf(engine::GameObject& object) {
  return static_cast<engine::RectTransform&>(object.transform());
}

}  // namespace

std::string Tr(const std::string& key) { return LabelLocalization::Translate(key); }

engine::GameObject& Canvas(const std::string& name, int sortOrder) {
  engine::GameObject& object = engine::CreateUIObject(name, nullptr);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.sortOrder = sortOrder;
  // Screens of another shape than the design (a landscape window) show all of it.
  canvas.screenMatchMode = engine::ScreenMatchMode::Expand;
  return object;
}

engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 offset, engine::Vector2 size) {
  engine::GameObject& object = engine::CreateUIObject(name, &parent);
  engine::RectTransform& rect = RectOf(object);
  // Equal anchors mean no stretching, so the size delta is the size itself. The pivot matches the
  // anchor, so with anchor {1, 0.5} and offset {-20, 0} the right edge lies 20 units inside the
  // parent's right edge.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition(offset);
  rect.SetSizeDelta(size);
  return object;
}

engine::GameObject& Fill(const std::string& name, engine::Transform& parent, engine::Color color,
                         const std::string& sprite) {
  engine::GameObject& object = engine::CreateUIObject(name, &parent);
  engine::RectTransform& rect = RectOf(object);
  // Anchors in opposite corners with zero offsets cover the parent and follow it when it changes
  // size.
  rect.SetAnchors(engine::Vector2::zero, engine::Vector2::one);
  rect.SetOffsetMin(engine::Vector2::zero);
  rect.SetOffsetMax(engine::Vector2::zero);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.SetColor(color);
  return object;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 offset,
                    engine::Vector2 size, const std::string& text, float fontSize, engine::Alignment alignment) {
  auto& label = Element(name, parent, anchor, offset, size).AddComponent<engine::Text>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.alignment = alignment;
  // The text takes no pointer hits, so a caption does not catch presses meant for the button under
  // it.
  label.raycastTarget = false;
  return label;
}

engine::Text& LocalizedLabel(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                             engine::Vector2 offset, engine::Vector2 size, const std::string& key, float fontSize,
                             engine::Alignment alignment) {
  engine::Text& label = Label(name, parent, anchor, offset, size, Tr(key), fontSize, alignment);
  auto& localized = label.gameObject().AddComponent<LocalizedTMPro>();
  localized.text = label;
  // Set before Start runs, which would otherwise derive a key from the text already translated
  // above.
  localized.key = key;
  return label;
}

engine::Button& Button(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                       engine::Vector2 offset, engine::Vector2 size, const std::string& key,
                       std::function<void()> onClick, engine::Color color) {
  engine::GameObject& object = Element(name, parent, anchor, offset, size);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = "ui_rounded";
  image.SetColor(color);
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = &image;
  // The caption is centred and smaller than the button: a 200 by 80 button leaves it 176 by 68, a
  // margin of 12 at each side and 6 above and below.
  engine::Text& caption = LocalizedLabel("Label", object.transform(), {0.5f, 0.5f}, {},
                                         size - engine::Vector2{24.0f, 12.0f}, key, 44.0f);
  caption.SetColor(engine::Color{0.08f, 0.12f, 0.2f, 1.0f});
  // Translations differ in length, so the size may adapt, up to 48, instead of staying at 44.
  caption.enableAutoSizing = true;
  caption.fontSizeMax = 48.0f;
  // An empty function is not subscribed; the caller can still bind the returned button.
  if (onClick) button.onClick.Subscribe(std::move(onClick)).Release();
  return button;
}

}  // namespace game::widgets
