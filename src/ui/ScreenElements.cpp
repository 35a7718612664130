/*
 * Builds the screens' interface objects in code, in layers: Element makes and places a bare
 * object, Label, Picture and ColoredButton add a graphic to it, and NumberLabel and LocalizedLabel
 * add behaviour to a Label. ScreenWindow combines these into a titled window with a close button.
 * The helpers return references to what they made, so callers can go on adjusting it.
 */
#include "ui/ScreenElements.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/LocalizedTMPro.h"

namespace game {

engine::GameObject& Element(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size) {
  engine::GameObject& object = engine::CreateUIObject(name, parent);
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

engine::Text& Label(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                    float fontSize) {
  auto& text = Element(name, parent, position, size).AddComponent<engine::Text>();
  text.fontSize = fontSize;
  return text;
}

engine::Image& Picture(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                       engine::Vector2 size, const std::string& sprite, engine::Color color) {
  auto& image = Element(name, parent, position, size).AddComponent<engine::Image>();
  image.sprite = sprite;
  image.SetColor(color);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

NumberText& NumberLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size) {
  // The text has to be on the object because NumberText writes into the Text beside it; 32 is the
  // starting font size, which callers can change through that text.
  engine::Text& text = Label(name, parent, position, size, 32.0f);
  auto& number = text.gameObject().AddComponent<NumberText>();
  number._localize = false;
  number._showNeededNumber = false;
  number._normalColor = engine::Color::white;
  text.alignment = engine::Alignment::Left;
  return number;
}

engine::Text& LocalizedLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, float fontSize, const std::string& key) {
  engine::Text& text = Label(name, parent, position, size, fontSize);
  text.alignment = engine::Alignment::Center;
  // Translations run longer or shorter than the English; they shrink to fit.
  text.enableAutoSizing = true;
  // The given size is the upper limit and 60% of it the lower: a 52-unit title can shrink to 31.2.
  text.fontSizeMax = fontSize;
  text.fontSizeMin = fontSize * 0.6f;
  text.SetText(key);
  text.gameObject().AddComponent<LocalizedTMPro>().key = key;
  return text;
}

engine::Button& ColoredButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size, engine::Color color) {
  engine::GameObject& object = Element(name, parent, position, size);
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(color);
  auto& button = object.AddComponent<engine::Button>();
  // The button tints this image to show its state, so the two sit on the same object.
  button.targetGraphic = &image;
  return button;
}

void Place(engine::Component& component, engine::Vector2 position) {
  // A component whose object has no RectTransform is left where it is.
  if (auto* rect = component.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(position);
}

engine::GameObject& Dimmer(const std::string& name, engine::Transform* parent) {
  engine::GameObject& dimmer = Element(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
  // With anchors on the parent's opposite corners, the zero size from Element means no difference
  // from the parent, so the dimmer fills it at any resolution.
  dimmer.GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  dimmer.AddComponent<engine::Image>().SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  return dimmer;
}

engine::Transform& ScreenWindow(engine::GameObject& screen, engine::Vector2 size, const std::string& titleKey) {
  engine::GameObject& window = Element("Window", &screen.transform(), {0.0f, 0.0f}, size);
  window.AddComponent<engine::Image>().SetColor(screen_colors::kWindow);
  engine::Transform* self = &window.transform();
  // Title and close button share this line, 70 units below the top edge. For a 960 by 1480 window
  // it is y = 670; the title is 700 wide and ends at x = 350, and the button, centred at 410,
  // begins at 362, so they don't overlap.
  const float top = size.y / 2.0f - 70.0f;
  LocalizedLabel("Title", self, {0.0f, top}, {size.x - 260.0f, 80.0f}, 52.0f, titleKey);
  engine::Button& close = ColoredButton("CloseButton", self, {size.x / 2.0f - 70.0f, top}, {96.0f, 96.0f}, screen_colors::kClose);
  engine::Text& cross = Label("X", &close.transform(), {0.0f, 0.0f}, {90.0f, 90.0f}, 52.0f);
  cross.alignment = engine::Alignment::Center;
  cross.SetText("✕");
  engine::Ref<engine::GameObject> owner = &screen;
  // The handler holds its own Ref to the screen, and Release lets the binding outlast this
  // function. The screen is deactivated, not destroyed, so it can be shown again and its
  // components get their OnDisable.
  close.onClick.Bind(owner, [owner] { owner->SetActive(false); }).Release();
  return window.transform();
}

}  // namespace game
