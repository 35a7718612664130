/*
 * Builds the submarines of a dive level together with the manager that runs them.
 * BuildDiveSubmarines makes the manager first, because each submarine is parented to its object
 * and the chooser's buttons call back into it; then come one Submarine per place in the level, the
 * list of controls to hide and the chooser panel. The builders create objects and hand their
 * addresses to Submarine and SubmarineManager, which hold the behaviour. Callbacks that may run
 * later capture engine Refs rather than raw pointers.
 */
#include "scenes/DiveSubmarines.h"

#include "dive/HarpoonSpear.h"
#include "dive/SubmarineChooserKeys.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "scenes/WorldSprite.h"
#include "scenes/WorldText.h"
#include "ui/LocalizedTMPro.h"
#include "ui/MenuWidgets.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The hull parts draw at 4, the status lights one above at 5 and the recharge ring at 6, so
// neither is covered by the hull.
constexpr int kHullOrder = 4;
// Radius of the trigger around the submarine's centre. The hull is 3.4 wide, so the trigger
// reaches 2.2 - 1.7 = 0.5 past each end.
constexpr float kReach = 2.2f;
constexpr float kNoVideoSeconds = 2.5f;
const Color kHull{0.36f, 0.42f, 0.4f, 1.0f};
const Color kHullCurrent{0.5f, 0.58f, 0.54f, 1.0f};
const Color kHullDark{0.22f, 0.27f, 0.26f, 1.0f};
const Color kPorthole{0.85f, 0.78f, 0.45f, 1.0f};
const Color kPanel{0.02f, 0.1f, 0.18f, 0.85f};

/// A world text translated from `key`, following language changes.
engine::Text& WorldLabel(const std::string& name, engine::Transform* parent, Vector3 local, Vector2 size,
                         float fontSize, const std::string& key) {
  engine::Text& text = WorldText(name, parent, local, size, fontSize);
  auto& localized = text.gameObject().AddComponent<LocalizedTMPro>();
  localized.text = &text;
  localized.key = key;
  return text;
}

// Every light gets the same local spot, so the three lie on top of one another and differ only in
// colour. Submarine receives them as separate objects and can switch them one by one.
engine::GameObject& Light(const std::string& name, engine::Transform* parent, Color color) {
  return WorldSprite(name, parent, "dive_circle", {0.0f, 0.0f, -0.02f}, {0.22f, 0.22f}, color, kHullOrder + 1).gameObject();
}

// Makes one submarine as a root with separate branches. Whatever hangs under Model, the lights
// included, disappears when the model is switched off, while the sign, label, timer and smoke are
// its siblings and do not depend on it. The Submarine component is filled last because its fields
// point at the finished parts.
Submarine& BuildSubmarine(const DiveLevel& level, const DiveLevel::SubmarinePlace& place, engine::Transform& parent) {
  GameObject& object = engine::CreateGameObject("Submarine", &parent);
  object.transform().SetPosition({place._position.x, place._position.y, 0.0f});
  engine::Transform* root = &object.transform();

  GameObject& model = engine::CreateGameObject("Model", root);
  engine::Transform* hull = &model.transform();
  engine::SpriteRenderer& body = WorldSprite("Hull", hull, "dive_rounded", {0.0f, 0.0f, 0.0f}, {3.4f, 1.1f}, kHull, kHullOrder);
  WorldSprite("Keel", hull, "dive_rounded", {0.1f, -0.42f, -0.01f}, {3.0f, 0.26f}, kHullDark, kHullOrder);
  WorldSprite("Tower", hull, "dive_rounded", {-0.3f, 0.72f, 0.01f}, {0.95f, 0.7f}, kHull, kHullOrder);
  WorldSprite("Periscope", hull, "dive_rect", {-0.05f, 1.25f, 0.01f}, {0.08f, 0.55f}, kHullDark, kHullOrder);
  WorldSprite("Fin", hull, "dive_rect", {1.72f, 0.0f, 0.01f}, {0.16f, 0.8f}, kHullDark, kHullOrder);
  for (float x : {-1.0f, -0.2f, 0.6f})
    WorldSprite("Porthole", hull, "dive_circle", {x, 0.05f, -0.01f}, {0.28f, 0.28f}, kPorthole, kHullOrder);
  GameObject& lights = engine::CreateGameObject("Lights", hull);
  // Puts the lights on the tower, which is centred at x -0.3 and spans y 0.37 to 1.07.
  lights.transform().SetLocalPosition({-0.3f, 0.85f, 0.0f});
  GameObject& green = Light("GreenLight", &lights.transform(), {0.3f, 1.0f, 0.45f, 1.0f});
  GameObject& red = Light("RedLight", &lights.transform(), {1.0f, 0.3f, 0.25f, 1.0f});
  GameObject& off = Light("OffLight", &lights.transform(), {0.35f, 0.35f, 0.35f, 1.0f});

  // The sign stands where the model is while the chooser looks at another submarine.
  GameObject& sign = engine::CreateGameObject("Sign", root);
  // Raised above the floor's corals; world texts draw at order 0, so the board does too.
  WorldSprite("Board", &sign.transform(), "dive_rounded", {0.0f, 1.0f, 0.0f}, {2.2f, 0.9f}, kPanel, 0);
  // Unlike the label below, this text has no translation key; Submarine gets the Text itself
  // through _signText.
  engine::Text& signText = WorldText("Text", &sign.transform(), {0.0f, 1.0f, -0.02f}, {2.0f, 0.7f}, 0.45f);

  engine::Text& label = WorldLabel("Label", root, {0.0f, 2.0f, -0.05f}, {4.0f, 0.6f}, 0.32f, "submarine_use");
  GameObject& timer = engine::CreateGameObject("Timer", root);
  timer.transform().SetLocalPosition({-0.3f, 2.0f, -0.05f});
  auto& ring = engine::CreateGameObject("Ring", &timer.transform()).AddComponent<engine::LineRenderer>();
  ring.startWidth = ring.endWidth = 0.12f;
  ring.startColor = ring.endColor = {0.6f, 0.9f, 1.0f, 0.9f};
  ring.sortingOrder = kHullOrder + 2;
  // Local points keep the ring around the timer wherever the level places the submarine.
  ring.useWorldSpace = false;
  timer.SetActive(false);

  auto& smoke = engine::CreateGameObject("BrokenEffects", root).AddComponent<engine::ParticleSystem>();
  smoke.transform().SetLocalPosition({-0.3f, 1.2f, -0.1f});
  smoke.sprite = "dive_bubble";
  // Nothing smokes until the effect is started through _brokenEffects. At 6 particles a second
  // living 3 seconds about 18 are alive at once, under the cap of 30.
  smoke.playOnAwake = false;
  smoke.startSize = 0.3f;
  smoke.startSpeed = 1.0f;
  smoke.startLifetime = 3.0f;
  smoke.rateOverTime = 6.0f;
  smoke.coneAngle = 20.0f;
  smoke.startColor = {0.75f, 0.75f, 0.75f, 0.6f};
  smoke.maxParticles = 30;

  auto& trigger = object.AddComponent<engine::CircleCollider2D>();
  trigger.SetRadius(kReach);
  // As a trigger the circle reports the diver without blocking the way.
  trigger.SetIsTrigger(true);
  auto& submarine = object.AddComponent<Submarine>();
  submarine._id = place._id;
  // The hold time comes from the level's oxygen settings, the same value the air barrels use.
  submarine._waitTime = level._oxygen._holdTime;
  submarine._submarineGraphics = &model;
  submarine._signGraphics = &sign;
  submarine._signText = &signText;
  submarine._label = &label.gameObject();
  submarine._timerImage = &ring;
  submarine._greenLight = &green;
  submarine._redLight = &red;
  submarine._offLight = &off;
  submarine._brokenEffects = &smoke;
  // Only the hull sprite changes colour; the tower, which starts with the same colour, keeps it.
  // The lambda copies the Ref, since the local reference ends with this function.
  engine::Ref<engine::SpriteRenderer> look = &body;
  submarine._onCanInteract.Bind(look, [look](bool current) { look->color = current ? kHullCurrent : kHull; }).Release();
  return submarine;
}

engine::Button& ChooserButton(const std::string& name, engine::Transform& panel, Vector2 offset, Vector2 size,
                              const std::string& key, std::function<void()> onClick) {
  return widgets::Button(name, panel, {0.5f, 0.5f}, offset, size, key, std::move(onClick));
}

// Lays out the chooser and connects it to the manager in both directions: buttons call the
// manager, and the manager keeps pointers to the parts it changes. The panel is centred at the
// bottom of the canvas.
void BuildChooser(SubmarineManager& manager, engine::Transform& canvas) {
  GameObject& panel = widgets::Element("SubmarineChooser", canvas, {0.5f, 0.0f}, {0.0f, 120.0f}, {1000.0f, 470.0f});
  widgets::Fill("Back", panel.transform(), kPanel, "dive_rounded");
  widgets::LocalizedLabel("Title", panel.transform(), {0.5f, 1.0f}, {0.0f, -20.0f}, {900.0f, 70.0f},
                          "submarine_chooser_title", 50.0f);
  manager._caption = &widgets::Label("Caption", panel.transform(), {0.5f, 1.0f}, {0.0f, -95.0f}, {900.0f, 120.0f}, "", 40.0f);
  // Each click handler copies this Ref and tests it, so a click after the manager is gone does
  // nothing.
  engine::Ref<SubmarineManager> self(manager);
  ChooserButton("Prev", panel.transform(), {-385.0f, -30.0f}, {210.0f, 110.0f}, "submarine_prev", [self] {
    if (self) self->Prev();
  });
  ChooserButton("Next", panel.transform(), {385.0f, -30.0f}, {210.0f, 110.0f}, "submarine_next", [self] {
    if (self) self->Next();
  });
  manager._defaultButton = &ChooserButton("Ride", panel.transform(), {0.0f, -30.0f}, {520.0f, 110.0f}, "submarine_ride", [self] {
    if (self) self->Select();
  });
  // Has the same place and size as the Ride button, so the two are alternatives for one slot. The
  // manager holds a pointer to each and has to show one at a time.
  manager._videoButton = &ChooserButton("RideForVideo", panel.transform(), {0.0f, -30.0f}, {520.0f, 110.0f},
                                        "submarine_ride_video", [self] {
                                          if (self) self->ShowVideo();
                                        });
  ChooserButton("Stay", panel.transform(), {0.0f, -165.0f}, {520.0f, 100.0f}, "submarine_leave", [self] {
    if (self) self->CloseByButton(0.0f);
  });
  // Hidden only after its contents are built; the manager opens it through _submarineUI.
  panel.SetActive(false);
  manager._submarineUI = &panel;

  // The notice hangs on the canvas and not on the panel, so it can be seen while the chooser is
  // closed.
  engine::Text& notice = widgets::LocalizedLabel("SubmarineNoVideo", canvas, {0.5f, 0.5f}, {0.0f, -300.0f},
                                                 {900.0f, 90.0f}, "submarine_no_video", 44.0f);
  GameObject* noticeObject = &notice.gameObject();
  noticeObject->SetActive(false);
  engine::Ref<GameObject> shown = noticeObject;
  manager._onNoVideo.Bind(shown, [shown] {
    shown->SetActive(true);
    // The notice may be destroyed during the 2.5 seconds, which is why the delayed call tests the
    // Ref again. The tween is also tied to the notice as its target.
    engine::Tweens::DelayedCall(kNoVideoSeconds, [shown] {
      if (shown) shown->SetActive(false);
    }).SetTarget(*shown);
  }).Release();
}

}  // namespace

// The player's presenter and the HUD's canvas must exist, as both are dereferenced without a test.
// The body, joystick, keyboard and spear sprite may be null.
SubmarineManager& BuildDiveSubmarines(const DiveLevel& level, const DivePlayer& player, const DiveHud& hud,
                                      IRewardedVideo& rewardedVideo) {
  GameObject& object = engine::CreateGameObject("SubmarineManager");
  auto& manager = object.AddComponent<SubmarineManager>();
  object.AddComponent<SubmarineChooserKeys>()._manager = &manager;
  manager._surfaceLevel = level._surfaceLevel;
  manager._player = player.presenter;
  manager._infoPanel = hud.infoPanel;
  manager._loading = hud.fade;
  manager._rewardedVideo = &rewardedVideo;
  for (const DiveLevel::SubmarinePlace& place : level._submarines)
    manager._submarines.emplace_back(BuildSubmarine(level, place, object.transform()));
  engine::Transform& canvas = hud.canvas->transform();
  // The controls are found by name under the canvas and a missing one is skipped silently, so
  // renaming a control in the HUD drops it from the list the manager hides.
  for (const char* control : {"Joystick", "UseButton", "HoldButton", "TurboButton", "AimButton", "FireButton", "KeysHint"})
    if (engine::Transform* part = canvas.Find(control)) manager._mainUI.emplace_back(&part->gameObject());
  BuildChooser(manager, canvas);

  // Out of play, the diver neither swims nor drifts, and the spear at its gun hides with it.
  engine::Ref<engine::Rigidbody2D> body = player.body;
  engine::Ref<JoystickControls> joystick = hud.joystick;
  engine::Ref<DiveKeyboard> keys = hud.keyboard;
  HarpoonSpear* spear = player.presenter->GetHarpoonSpear();
  // Without a spear, or without a sprite on it, the Ref stays null and the handler below passes
  // over it.
  engine::Ref<engine::SpriteRenderer> shaft = spear ? spear->GetComponent<engine::SpriteRenderer>() : nullptr;
  // True means the player is out of play, so every switch takes the negated value, and the same
  // handler turns everything back on with false.
  manager._onChooserChange.Bind(engine::Ref<SubmarineManager>(manager), [body, joystick, keys, shaft](bool out) {
    if (body) body->SetSimulated(!out);
    if (joystick) joystick->IsActive = !out;
    if (keys) keys->SetEnabled(!out);
    if (shaft) shaft->SetEnabled(!out);
  }).Release();
  return manager;
}

}  // namespace game
