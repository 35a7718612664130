/*
 * Builds the dive's touch controls, gauges, key help and warning effects, and connects them to the
 * diver. Touches on the joystick and buttons go out to the diver's movement, look and
 * interactions, and state changes and the tank's level come back through events to update the
 * screen. The helpers create one group each and store its pointers in the shared DiveHud, which
 * later steps read, so the keyboard and the warning effects come after the parts they use. The
 * order of creation also sets what is drawn on top, with the fade last on the canvas.
 */
#include "scenes/DiveHud.h"

#include "dive/BetterTouch.h"
#include "ui/ScreenElements.h"
#include "engine/audio/SoundBank.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Volume.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/HoldButtonsSounds.h"
#include "ui/LabelLocalization.h"

#include <array>
#include <string>

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float kWarningSmoothness = 0.45f;
// Mostly see-through, so the water stays visible under the controls. The round faces and the pills
// behind their names share it.
const Color kControlFace{0.05f, 0.15f, 0.25f, 0.55f};
// Wide enough for the longest control name ("Выстрел").
constexpr float kLabelBackWidth = 170.0f;

// The key is translated once, at build time, and only the resulting text is kept here. Captions
// take no touches, so one lying over a control doesn't block it.
engine::Text& Caption(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                      float fontSize, const std::string& key, engine::Alignment alignment = engine::Alignment::Center) {
  engine::Text& text = Label(name, parent, position, size, fontSize);
  text.SetText(LabelLocalization::Translate(key));
  text.alignment = alignment;
  text.raycastTarget = false;
  return text;
}

// A round control on the right of the screen with an icon and its name under it.
GameObject& RoundControl(const std::string& name, engine::Transform* parent, Vector2 position, float size,
                         const std::string& icon, const std::string& label) {
  // Positions count from the bottom right corner, so a negative x moves the control inwards:
  // {-150, 300} is 150 left of the right edge and 300 up. That keeps it near the thumb on any
  // screen width.
  GameObject& object = Anchor(Element(name, parent, position, {size, size}), {1.0f, 0.0f});
  auto& face = object.AddComponent<engine::Image>();
  face.sprite = "dive_circle";
  face.SetColor(kControlFace);
  // The child's name matters: the use button looks it up as "Icon" to swap the knife for the hand.
  Picture("Icon", &object.transform(), {0.0f, 8.0f}, {size * 0.5f, size * 0.5f}, icon);
  // The name sits on a pill of the face's colour, so the depth tape passing behind the
  // controls never runs through the letters.
  const Vector2 below{0.0f, -size * 0.5f - 24.0f};
  // The name's centre lies 24 below the lower rim, so a control of 220 has it at -134 and one of
  // 150 at -99. Keeping the aspect is turned off to let the pill fill its full 170 by 46.
  Picture("LabelBack", &object.transform(), below, {kLabelBackWidth, 46.0f}, "dive_rounded", kControlFace)
      .preserveAspect = false;
  Caption("Label", &object.transform(), below, {kLabelBackWidth, 48.0f}, 34.0f, label);
  return object;
}

// Copies the level's joystick settings into two components on one base: the controls, which read
// the touch, and the view, which draws the stick. They aren't linked here; the caller binds the
// controls' move event to the view, which is why the controls are returned.
JoystickControls& BuildJoystick(const DiveLevel& level, engine::Transform* canvas, DiveHud& hud) {
  const DiveLevel::JoystickSettings& settings = level._joystick;
  GameObject& base = Anchor(Element("Joystick", canvas, settings._basePosition, {240.0f, 240.0f}), {0.0f, 0.0f});
  Picture("Base", &base.transform(), {}, {240.0f, 240.0f}, "dive_ring", {1.0f, 1.0f, 1.0f, 0.35f});
  engine::Image& stick = Picture("Stick", &base.transform(), {}, {110.0f, 110.0f}, "dive_circle",
                                 {1.0f, 1.0f, 1.0f, 0.55f});
  auto& joystick = base.AddComponent<JoystickControls>();
  joystick._fixedUpdate = settings._fixedUpdate;
  joystick._fixed = settings._fixed;
  joystick._updateStartPositionRadius = settings._updateStartPositionRadius;
  joystick._radius = settings._radius;
  joystick._maxRadius = settings._maxRadius;
  auto& view = base.AddComponent<JoystickView>();
  view._stick = &stick.transform();
  view._maxStickDistance = settings._maxStickDistance;
  view._useTouchPosition = settings._useTouchPosition;
  // Clockwise from the upper right. The position in this table becomes the slot in the view's
  // _arrows, so reordering the rows would give the slots other pictures.
  const std::array<std::pair<const char*, Vector2>, 4> arrows{{{"dive_arrow_up_right", {100.0f, 100.0f}},
                                                               {"dive_arrow_down_right", {100.0f, -100.0f}},
                                                               {"dive_arrow_down_left", {-100.0f, -100.0f}},
                                                               {"dive_arrow_up_left", {-100.0f, 100.0f}}}};
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    engine::Image& arrow = Picture("Arrow", &base.transform(), arrows[i].second, {64.0f, 64.0f}, arrows[i].first);
    // Only the image is switched off, not its object, so all four arrows start unseen and the view
    // can light one by enabling its image.
    arrow.SetEnabled(false);
    view._arrows[i] = &arrow;
  }
  hud.joystick = &joystick;
  hud.joystickView = &view;
  return joystick;
}

// Builds the depth reading, the tank gauge and the low-oxygen alarm around one InfoPanelView. The
// view gets the diver's transform and the tank here; the warning volume and the tank's event are
// attached later by BuildDiveHud.
void BuildInfoPanel(const DiveLevel& level, const DivePlayer& player, engine::Transform* canvas, DiveHud& hud) {
  GameObject& panel = Anchor(Element("InfoPanel", canvas, {250.0f, -175.0f}, {440.0f, 230.0f}), {0.0f, 1.0f});
  engine::Transform* self = &panel.transform();
  // The "true shadow": a red-brown glow behind the panel once the suit's rating is passed.
  GameObject& shadow = Picture("Shadow", self, {0.0f, 0.0f}, {470.0f, 260.0f}, "dive_rounded",
                               {0.55f, 0.05f, 0.02f, 0.6f}).gameObject();
  // Added after the shadow, so it is drawn over it. The shadow is 30 larger each way, which leaves
  // a glowing rim of 15 on every side.
  Picture("Back", self, {}, {440.0f, 230.0f}, "dive_rounded", {0.02f, 0.1f, 0.18f, 0.55f});
  auto& view = panel.AddComponent<InfoPanelView>();
  view._surfaceLevel = level._surfaceLevel;
  view._player = &player.root->transform();
  view._tank = player.tank;
  view._trueShadow = &shadow;

  // The number component and its text sit on the same object, so size and alignment are changed
  // through that object's text.
  NumberText& depth = NumberLabel("Depth", self, {0.0f, 60.0f}, {400.0f, 80.0f});
  depth.gameObject().GetComponent<engine::Text>()->fontSize = 64.0f;
  depth.gameObject().GetComponent<engine::Text>()->alignment = engine::Alignment::Center;
  depth._localize = false;
  // The unit is already translated when it is handed over.
  depth._outer = LabelLocalization::Translate("depth_unit");
  depth._playerAnimation = false;
  view._depthText = &depth;
  view._depthNameText = &Caption("DepthName", self, {0.0f, 5.0f}, {420.0f, 44.0f}, 32.0f, "normal_depth");

  Picture("TankIcon", self, {-170.0f, -65.0f}, {64.0f, 64.0f}, "equipment_air_tank");
  Picture("GaugeBack", self, {-15.0f, -65.0f}, {230.0f, 34.0f}, "dive_rounded", {0.0f, 0.0f, 0.0f, 0.5f});
  // Lies exactly over the dark back of the same size, so the back shows wherever the fill has run
  // down. The view changes the fill amount, not the width.
  engine::Image& gauge = Picture("Gauge", self, {-15.0f, -65.0f}, {230.0f, 34.0f}, "", {0.3f, 0.85f, 1.0f, 1.0f});
  gauge.type = engine::ImageType::Filled;
  gauge.fillMethod = engine::FillMethod::Horizontal;
  gauge.fillOrigin = 0;
  view._hydrogenSlider = &gauge;
  NumberText& oxygen = NumberLabel("Oxygen", self, {160.0f, -65.0f}, {90.0f, 50.0f});
  oxygen.gameObject().GetComponent<engine::Text>()->alignment = engine::Alignment::Center;
  oxygen._normalColor = Color::white;
  oxygen._playerAnimation = false;
  view._hydrogenText = &oxygen;

  // Silent until the panel's view plays it. It goes to the sounds group, unlike the hold sound,
  // which belongs to the interface group.
  auto& alarm = panel.AddComponent<engine::AudioSource>();
  alarm.playOnAwake = false;
  alarm.outputAudioMixerGroup = std::string(engine::AudioMixer::kSoundsGroup);
  alarm.SetClip(engine::SoundBank::Current().Clip("low_oxygen_alarm"));
  view._audioSource = &alarm;
  hud.infoPanel = &view;
}

// One button for striking with the knife and for using things. The diver's interactions and
// movement report to it through events, and a click goes to its Invoke.
void BuildUseButton(const DivePlayer& player, engine::Transform* canvas, DiveHud& hud) {
  GameObject& root = RoundControl("UseButton", canvas, {-150.0f, 300.0f}, 220.0f, "equipment_knife", "dive_use");
  engine::Transform* self = &root.transform();
  auto& button = root.AddComponent<engine::Button>();
  auto& use = root.AddComponent<KnifeButton>();
  use._interactions = player.interactions;
  use._body = &root;
  // The name has to match the child RoundControl makes, because the result of the search is
  // dereferenced directly.
  use._knifeIcon = &self->Find("Icon")->gameObject();
  // Same place and size as the knife's icon (220 * 0.5 = 110), so swapping the two doesn't shift
  // the picture. The knife shows first.
  use._EIcon = &Picture("UseIcon", self, {0.0f, 8.0f}, {110.0f, 110.0f}, "dive_hand").gameObject();
  use._EIcon->SetActive(false);
  // Two holders to switch between: the resting one is empty, the waiting one carries the progress
  // rings and starts hidden.
  GameObject& idle = Element("Default", self, {}, {220.0f, 220.0f});
  GameObject& busy = Element("Waiting", self, {}, {220.0f, 220.0f});
  auto radial = [&busy](const char* name, float size) -> engine::Image& {
    engine::Image& fill = Picture(name, &busy.transform(), {}, {size, size}, "dive_ring", {0.4f, 0.9f, 1.0f, 0.9f});
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = 2;
    return fill;
  };
  // Two rings about one centre, 220 and 180 across, so the inner one runs 20 inside the outer.
  use._fill = &radial("Fill", 220.0f);
  use._fill2 = &radial("Fill2", 180.0f);
  busy.SetActive(false);
  use._default = &idle;
  use._waiting = &busy;
  // The lambdas below capture this reference by value, because they run long after this function's
  // locals are gone.
  engine::Ref<KnifeButton> owner = &use;
  button.onClick.Bind(owner, &KnifeButton::Invoke).Release();
  player.interactions->_onInteractableChange.Bind(owner, [owner](WaterInteractable* object) {
    owner->OnInteractableChange(object);
  }).Release();
  player.interactions->_onWaitingChange.Bind(owner, &KnifeButton::OnWaitingChange).Release();
  player.movement->_movementEvents._onStateChange.Bind(owner, [owner](PlayerMovement::State state) {
    owner->OnStateChange(state);
  }).Release();
  hud.useButton = &use;
}

// The hold control in the use button's place: there while a barrel or a fish to cut up is
// current (when the use button steps aside), so holds need no knife.
void BuildHoldButton(const DivePlayer& player, engine::Transform* canvas, DiveHud& hud) {
  // Same position and size as the use button, so the two must not be shown together. This one is
  // built later and lies on top.
  GameObject& root = RoundControl("HoldButton", canvas, {-150.0f, 300.0f}, 220.0f, "dive_hand", "dive_hold");
  engine::Image& face = *root.GetComponent<engine::Image>();
  engine::Image& fill = Picture("Fill", &root.transform(), {}, {220.0f, 220.0f}, "dive_ring", {0.4f, 0.9f, 1.0f, 0.9f});
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillOrigin = 2;
  // The ring starts empty and takes no touches, so a press goes to the face under it.
  fill.SetFillAmount(0.0f);
  fill.raycastTarget = false;
  auto& control = root.AddComponent<engine::Button>();
  control.targetGraphic = &face;
  // With the button's own tint off, nothing but the hold component recolours the face.
  control.colorTint = false;
  auto& hold = root.AddComponent<KnifeHoldButton>();
  hold._targetGraphics = &face;
  // Both colours are read from the face after RoundControl has painted it, and they are equal, so
  // turning the control off doesn't change its colour.
  hold._defaultColor = face.color();
  hold._disabledColor = face.color();
  hold._interaction = player.interactions;
  // A group acts on the root and all its children, so the face, icon, ring and name fade or stop
  // taking touches together.
  hold._group = &root.AddComponent<engine::CanvasGroup>();
  hold._control = &control;
  hold._fill = &fill;
  hud.holdButton = &hold;
}

void BuildKeyHelp(engine::Transform* canvas, DiveHud& hud) {
  Anchor(Caption("KeysHint", canvas, {-130.0f, -60.0f}, {240.0f, 50.0f}, 30.0f, "dive_keys_hint").gameObject(),
         {1.0f, 1.0f});
  // The backing image goes on the panel itself, so the title and the lines, being its children,
  // are drawn over it.
  GameObject& help = Element("KeyHelp", canvas, {0.0f, 250.0f}, {820.0f, 630.0f});
  engine::Transform* self = &help.transform();
  help.AddComponent<engine::Image>().SetColor({0.0f, 0.05f, 0.1f, 0.8f});
  Caption("Title", self, {0.0f, 255.0f}, {760.0f, 70.0f}, 48.0f, "dive_keys_title");
  float y = 175.0f;
  for (const char* key : {"dive_key_move", "dive_key_turbo", "dive_key_use", "dive_key_aim", "dive_key_fire",
                          "dive_key_bag", "dive_key_help"}) {
    // A line too long for the panel in some language shrinks rather than running into the next.
    engine::Text& line = Caption(key, self, {0.0f, y}, {760.0f, 60.0f}, 36.0f, key, engine::Alignment::Left);
    line.enableAutoSizing = true;
    line.fontSizeMax = 36.0f;
    line.fontSizeMin = 22.0f;
    y -= 70.0f;
  }
  // Hidden at the start; the keyboard component receives the panel below.
  help.SetActive(false);
  hud.keyHelp = &help;
}

}  // namespace

// Needs a finished diver, as its movement, viewer, tank and interactions are dereferenced while
// building. The returned struct holds plain pointers to parts of the scene.
DiveHud BuildDiveHud(const DiveLevel& level, const DivePlayer& player) {
  DiveHud hud;
  engine::CreateGameObject("BetterTouch").AddComponent<BetterTouch>();
  GameObject& canvas = engine::CreateUIObject("Canvas", nullptr);
  // A window of another shape than the design (a landscape one) shows all of it.
  canvas.AddComponent<engine::Canvas>().screenMatchMode = engine::ScreenMatchMode::Expand;
  hud.canvas = &canvas;
  engine::Transform* root = &canvas.transform();

  JoystickControls& joystick = BuildJoystick(level, root, hud);
  engine::Ref<PlayerMovement> movement = player.movement;
  engine::Ref<PlayerViewer> viewer = player.viewer;
  engine::Ref<JoystickView> view = hud.joystickView;
  // One move of the stick goes to three listeners: the diver swims, the diver's look turns and the
  // stick is drawn at its new place. The end of a touch is bound just to the view here, and its
  // position is dropped since OnStop takes no argument.
  joystick._events._onMove.Bind(movement, &PlayerMovement::OnJoysticMove).Release();
  joystick._events._onMove.Bind(viewer, &PlayerViewer::OnJoysticMove).Release();
  joystick._events._onMove.Bind(view, &JoystickView::OnMove).Release();
  joystick._events._onTouchEnd.Bind(view, [view](engine::Vector2) { view->OnStop(); }).Release();

  BuildInfoPanel(level, player, root, hud);
  BuildUseButton(player, root, hud);
  BuildHoldButton(player, root, hud);

  GameObject& turbo = RoundControl("TurboButton", root, {-150.0f, 580.0f}, 170.0f, "dive_turbo", "dive_turbo");
  hud.turbo = &turbo.AddComponent<TurboControl>();
  hud.turbo->_movement = player.movement;
  hud.turbo->_tank = player.tank;

  GameObject& aim = RoundControl("AimButton", root, {-150.0f, 830.0f}, 150.0f, "dive_aim", "dive_aim");
  hud.aimButton = &aim.AddComponent<engine::Button>();
  // The button only asks for the change. What follows on the screen, such as the trigger
  // appearing, comes from the movement's state event, so a change made by any other route shows
  // the same way.
  hud.aimButton->onClick.Bind(movement, [movement] { movement->ToggleState(); }).Release();

  // The trigger, beside the aim button, only while aiming.
  GameObject& fire = RoundControl("FireButton", root, {-330.0f, 830.0f}, 150.0f, "equipment_harpoon", "dive_fire");
  hud.fireButton = &fire.AddComponent<engine::Button>();
  engine::Ref<GameObject> fireRef = &fire;
  movement->_movementEvents._onStateChange.Bind(fireRef, [fireRef](PlayerMovement::State state) {
    fireRef->SetActive(state == PlayerMovement::State::Aiming);
  }).Release();
  // The binding above acts only on a change of state, so the trigger is hidden by hand for the
  // time before the first one.
  fire.SetActive(false);

  BuildKeyHelp(root, hud);

  // Zero size with anchors at opposite corners stretches it over the whole canvas, whatever the
  // window's shape. Coming after the controls, it covers them when it darkens.
  GameObject& fade = Element("Fade", root, {}, {});
  fade.GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  hud.fade = &fade.AddComponent<engine::Image>();
  hud.fade->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  // Keeps the fade from swallowing touches meant for the controls beneath it.
  hud.fade->raycastTarget = false;
  fade.SetActive(false);

  // Shares the joystick, turbo, use button and movement with the touch controls, so keys and
  // touches drive the same components. The pointers are copied now, so those parts have to exist
  // already.
  hud.keyboard = &canvas.AddComponent<DiveKeyboard>();
  hud.keyboard->_joystick = &joystick;
  hud.keyboard->_turbo = hud.turbo;
  hud.keyboard->_use = hud.useButton;
  hud.keyboard->_movement = player.movement;
  hud.keyboard->_keyHelp = hud.keyHelp;
  // The level's limit for the drawn stick also gives the length of a push made with keys.
  hud.keyboard->_stickLength = level._joystick._maxStickDistance;

  // The gauge's depth warning and the low-oxygen pulse each write their own vignette; the
  // screen draws one of them, chosen by WarningVignette, never both on top of each other.
  GameObject& vignettes = engine::CreateGameObject("WarningVignette");
  auto& warning = vignettes.AddComponent<WarningVignette>();
  warning._screen = &vignettes.AddComponent<engine::Volume>();
  // A soft edge: the warning tints the rim and leaves the middle, where the diver is, clear.
  warning._screen->vignette().SetSmoothness(kWarningSmoothness);
  warning._depth = &vignettes.AddComponent<engine::Volume>();
  warning._oxygen = &vignettes.AddComponent<engine::Volume>();
  // The depth and oxygen volumes only carry values for WarningVignette to choose from. Both start
  // disabled, which leaves _screen as the one that draws.
  warning._depth->SetEnabled(false);
  warning._oxygen->SetEnabled(false);
  hud.infoPanel->_volume = warning._depth;
  hud.effects = &vignettes.AddComponent<UIEffects>();
  hud.effects->_player = player.tank;
  hud.effects->_effectsVolume = warning._oxygen;
  hud.warning = &warning;

  engine::Ref<InfoPanelView> panel = hud.infoPanel;
  engine::Ref<UIEffects> effects = hud.effects;
  // The tank's level drives both the gauge and the low-oxygen pulse. These bindings come last
  // because the effects component is made only after the panel.
  player.tank->_onHydrogenChange.Bind(panel, &InfoPanelView::SetHydrogenAmount).Release();
  player.tank->_onHydrogenChange.Bind(effects, &UIEffects::OnOxygenUpdate).Release();

  // On an object outside the canvas, with a source of its own in the interface group, so the
  // rising tone of a hold follows the interface volume.
  GameObject& sounds = engine::CreateGameObject("HoldButtonsSounds");
  auto& holdSounds = sounds.AddComponent<HoldButtonsSounds>();
  holdSounds._audioSource = &sounds.AddComponent<engine::AudioSource>();
  holdSounds._audioSource->playOnAwake = false;
  holdSounds._audioSource->outputAudioMixerGroup = std::string(engine::AudioMixer::kUIGroup);
  holdSounds._clip = engine::SoundBank::Current().Clip("hold_rise");
  return hud;
}

}  // namespace game
