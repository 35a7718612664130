/*
 * Builds the settings screen and the frame counter's overlay in code instead of loading a layout.
 * SettingsScreenPrefab wraps a function that makes the dimmer, puts SettingsApp on it, fills the
 * window from top to bottom and ties each control to a SettingsApp or LanguagePanel method. The
 * controls are also stored in SettingsApp's fields, through which it later sets their state. The
 * texts use translation keys, apart from the arrows, the close cross and the frame rates.
 */
#include "ui/SettingsScreenPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/FPSCounter.h"
#include "ui/LanguagePanel.h"
#include "ui/ScreenElements.h"

#include <string>

namespace game {
namespace {

const engine::Color kTrackColor{1.0f, 1.0f, 1.0f, 0.2f};
const engine::Color kFillColor{0.35f, 0.8f, 1.0f, 1.0f};

// Makes the object cover its parent exactly: the anchors go to the parent's corners, and zero size
// and offset leave no margin. It follows when the parent is resized.
void Stretch(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

// Builds a slider whose track is the object's own image. Fill and handle are separate children
// because the slider moves each of them through its RectTransform.
engine::Slider& LevelSlider(const std::string& name, engine::Transform* parent, float y) {
  engine::GameObject& object = Element(name, parent, {0.0f, y}, {760.0f, 36.0f});
  object.AddComponent<engine::Image>().SetColor(kTrackColor);
  engine::GameObject& fill = engine::CreateUIObject("Fill", &object.transform());
  Stretch(fill);
  fill.AddComponent<engine::Image>().SetColor(kFillColor);
  // The handle gets a stretched parent of its own, so its travel is measured along the whole
  // track; at 64 units it stands out above the 36-unit track and is easier to grab.
  engine::GameObject& handleArea = engine::CreateUIObject("Handle Area", &object.transform());
  Stretch(handleArea);
  engine::GameObject& handle = engine::CreateUIObject("Handle", &handleArea.transform());
  handle.GetComponent<engine::RectTransform>()->SetSizeDelta({64.0f, 64.0f});
  handle.AddComponent<engine::Image>().SetColor(engine::Color::white);
  auto& slider = object.AddComponent<engine::Slider>();
  slider.fillRect = fill.GetComponent<engine::RectTransform>();
  slider.handleRect = handle.GetComponent<engine::RectTransform>();
  return slider;
}

// The list starts without options; SettingsApp fills them in when it is enabled and again when the
// language changes.
engine::Dropdown& GraphicsList(engine::Transform* parent, float y) {
  engine::GameObject& object = Element("GraphicsList", parent, {0.0f, y}, {520.0f, 84.0f});
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(screen_colors::kButton);
  auto& list = object.AddComponent<engine::Dropdown>();
  list.targetGraphic = &image;
  engine::Text& caption = Label("Caption", &object.transform(), {0.0f, 0.0f}, {500.0f, 74.0f}, 34.0f);
  caption.alignment = engine::Alignment::Center;
  list.captionText = &caption;
  // Lighter than the window, so the open list stands out from what it covers.
  list.listColor = engine::Color{0.07f, 0.27f, 0.38f, 1.0f};
  list.itemTextColor = engine::Color::white;
  list.selectedItemColor = screen_colors::kButton;
  return list;
}

engine::Toggle& CounterToggle(engine::Transform* parent, float y) {
  // The box is 80 wide around x = -300 and so ends at -260; the label, 600 wide around 60, starts
  // at -240, which leaves a gap of 20.
  engine::GameObject& object = Element("FpsCounterToggle", parent, {-300.0f, y}, {80.0f, 80.0f});
  auto& box = object.AddComponent<engine::Image>();
  box.SetColor(kTrackColor);
  engine::GameObject& check = Element("Checkmark", &object.transform(), {0.0f, 0.0f}, {52.0f, 52.0f});
  auto& mark = check.AddComponent<engine::Image>();
  mark.SetColor(kFillColor);
  auto& toggle = object.AddComponent<engine::Toggle>();
  toggle.targetGraphic = &box;
  // The toggle shows and hides this graphic with its state, while the box behind it stays visible.
  toggle.graphic = &mark;
  engine::Text& label = LocalizedLabel("FpsCounterLabel", parent, {60.0f, y}, {600.0f, 70.0f}, 36.0f, "fps_counter");
  // Overrides the centring from LocalizedLabel, so the text begins next to the box whatever its
  // length.
  label.alignment = engine::Alignment::Left;
  return toggle;
}

}  // namespace

engine::Prefab<SettingsApp> SettingsScreenPrefab() {
  return engine::Prefab<SettingsApp>([]() -> engine::GameObject& {
    engine::GameObject& root = Dimmer("SettingsScreen", nullptr);
    // SettingsApp sits on the root, the object the close button deactivates, so closing the screen
    // triggers its OnDisable and stores the levels.
    auto& settings = root.AddComponent<SettingsApp>();
    // The handlers below capture this Ref by value, since they run long after this function and
    // its locals are gone.
    engine::Ref<SettingsApp> app = &settings;
    // Positions below are measured from the window's centre, so y runs from 740 at the top edge to
    // -740 at the bottom, with the title at 670.
    engine::Transform* self = &ScreenWindow(root, {960.0f, 1480.0f}, "settings");

    LocalizedLabel("SoundsLabel", self, {0.0f, 530.0f}, {760.0f, 60.0f}, 38.0f, "sounds");
    settings._soundsSlider = &LevelSlider("SoundsSlider", self, 460.0f);
    // Runs when the player moves the slider; SettingsApp sets the opening position without
    // notifying, so that doesn't come through here.
    settings._soundsSlider->onValueChanged.Bind(app, [app](float v) { app->SetSounds(v); }).Release();
    LocalizedLabel("MusicLabel", self, {0.0f, 370.0f}, {760.0f, 60.0f}, 38.0f, "music");
    settings._musicSlider = &LevelSlider("MusicSlider", self, 300.0f);
    settings._musicSlider->onValueChanged.Bind(app, [app](float v) { app->SetMusic(v); }).Release();

    LocalizedLabel("LanguageLabel", self, {0.0f, 200.0f}, {760.0f, 60.0f}, 38.0f, "language");
    engine::GameObject& flags = Element("Languages", self, {0.0f, 70.0f}, {700.0f, 200.0f});
    // Each language's own name for itself, under the flags.
    LocalizedLabel("LanguageName", self, {0.0f, -40.0f}, {500.0f, 50.0f}, 32.0f, "language_name");
    auto& languages = flags.AddComponent<LanguagePanel>();
    languages._parent = flags.GetComponent<engine::RectTransform>();
    // One flag per language, in the table's order, so a language added to the table appears
    // without a change here.
    for (const engine::Language& language : engine::Localization::Table().Languages()) languages._flagSprites.push_back(language.flag);
    engine::Ref<LanguagePanel> carousel = &languages;
    engine::Button& previous = ColoredButton("PrevLanguage", self, {-410.0f, 50.0f}, {90.0f, 120.0f}, screen_colors::kButton);
    Label("Arrow", &previous.transform(), {0.0f, 0.0f}, {80.0f, 100.0f}, 48.0f).SetText("◀");
    // The arrows act on the LanguagePanel and are bound to its Ref, not to SettingsApp.
    previous.onClick.Bind(carousel, [carousel] { carousel->PrevLanguage(); }).Release();
    engine::Button& next = ColoredButton("NextLanguage", self, {410.0f, 50.0f}, {90.0f, 120.0f}, screen_colors::kButton);
    Label("Arrow", &next.transform(), {0.0f, 0.0f}, {80.0f, 100.0f}, 48.0f).SetText("▶");
    next.onClick.Bind(carousel, [carousel] { carousel->NextLanguage(); }).Release();
    // The arrow labels were made without keeping a reference, so they are found again as the only
    // text under each button.
    for (engine::Button* arrow : {&previous, &next}) arrow->GetComponentInChildren<engine::Text>()->alignment = engine::Alignment::Center;

    LocalizedLabel("GraphicsLabel", self, {0.0f, -130.0f}, {760.0f, 60.0f}, 38.0f, "graphics");
    settings._graphicsList = &GraphicsList(self, -205.0f);
    // The handler receives the option's position, which SettingsApp stores directly as the preset
    // number.
    settings._graphicsList->onValueChanged.Bind(app, [app](int preset) { app->SetGraphics(preset); }).Release();

    LocalizedLabel("FrameRateLabel", self, {0.0f, -320.0f}, {760.0f, 60.0f}, 38.0f, "frame_rate");
    for (std::size_t i = 0; i < SettingsApp::kFrameRates.size(); ++i) {
      const int rate = SettingsApp::kFrameRates[i];
      engine::Button& button = ColoredButton("FrameRate" + std::to_string(rate), self,
                                             {-315.0f + 210.0f * static_cast<float>(i), -390.0f}, {180.0f, 84.0f}, screen_colors::kButton);
      engine::Text& label = Label("Label", &button.transform(), {0.0f, 0.0f}, {170.0f, 74.0f}, 36.0f);
      label.alignment = engine::Alignment::Center;
      label.SetText(std::to_string(rate));
      // A copy for each pass, so every handler keeps its own index.
      const int index = static_cast<int>(i);
      button.onClick.Bind(app, [app, index] { app->SetFrameRate(index); }).Release();
      // The buttons are added in kFrameRates order, because SettingsApp uses the same index for a
      // rate and its button.
      settings._frameRateButtons.emplace_back(&button);
    }

    settings._fpsCounterToggle = &CounterToggle(self, -520.0f);
    settings._fpsCounterToggle->onValueChanged.Bind(app, [app](bool shown) { app->SetFpsCounter(shown); }).Release();
    return root;
  });
}

// Creates the counter on a canvas of its own that belongs to no screen. Call it once, since each
// call builds another overlay.
void InstallFPSCounter() {
  engine::GameObject& overlay = engine::CreateUIObject("FrameCounterCanvas", nullptr);
  // Above every scene's canvas, so the counter is never covered.
  overlay.AddComponent<engine::Canvas>().sortOrder = 100;
  engine::Text& text = Label("FPSCounter", &overlay.transform(), {0.0f, 0.0f}, {220.0f, 44.0f}, 28.0f);
  // Lets taps pass through to controls of the scene below.
  text.raycastTarget = false;
  text.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.8f});
  // The bottom-left corner is the one no screen puts a control in.
  auto* rect = text.GetComponent<engine::RectTransform>();
  // Both anchors are the parent's bottom-left corner, so the offset counts from there: with a
  // centred pivot the 220 by 44 box keeps 16 units from the left edge and 8 from the bottom.
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetAnchoredPosition({126.0f, 30.0f});
  text.gameObject().AddComponent<FPSCounter>()._text = &text;
  // Keeps the overlay, with the counter under it, through scene loads.
  overlay.DontDestroyOnLoad();
}

}  // namespace game
