#include "scenes/DiveDuel.h"

#include "dive/Fish.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ScreenElements.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// What one tap adds to the duel's value: about four taps a second win it.
constexpr float kTapAmount = 6.0f;
// Canvas units from the diver to the gauge, and the gauge's size.
constexpr float kGaugeDistance = 150.0f;
constexpr Vector2 kGaugeSize{54.0f, 380.0f};
constexpr float kTapButtonSize = 230.0f;

void Stretch(GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

// The vertical gauge: a dark track, the fill rising with the value, the winning line and
// the hooked fish on top.
void BuildGauge(engine::Transform* parent, QTESLiderView& view, float winShare, engine::Image*& fishIcon) {
  GameObject& gauge = Element("Gauge", parent, {}, kGaugeSize);
  engine::Transform* self = &gauge.transform();
  Picture("Frame", self, {}, kGaugeSize + Vector2{14.0f, 14.0f}, "dive_rounded", {1.0f, 1.0f, 1.0f, 0.85f})
      .preserveAspect = false;
  Picture("Track", self, {}, kGaugeSize, "dive_rounded", {0.02f, 0.08f, 0.16f, 0.9f}).preserveAspect = false;
  GameObject& fill = engine::CreateUIObject("Fill", self);
  Stretch(fill);
  auto& fillImage = fill.AddComponent<engine::Image>();
  fillImage.sprite = "dive_rounded";
  fillImage.raycastTarget = false;
  fillImage.SetColor(view._losingColor);

  // The line the value has to hold when time runs out, with a flag on the open side.
  const float goalY = (winShare - 0.5f) * kGaugeSize.y;
  Picture("Goal", self, {0.0f, goalY}, {kGaugeSize.x + 26.0f, 8.0f}, "dive_rect", Color::white).preserveAspect = false;
  Picture("GoalFlag", self, {kGaugeSize.x * 0.5f + 34.0f, goalY + 18.0f}, {48.0f, 48.0f}, "dive_duel_goal");
  fishIcon = &Picture("Fish", self, {0.0f, kGaugeSize.y * 0.5f + 56.0f}, {96.0f, 96.0f}, "");

  auto& slider = gauge.AddComponent<engine::Slider>();
  slider.direction = engine::SliderDirection::BottomToTop;
  slider.fillRect = fill.GetComponent<engine::RectTransform>();
  slider.interactable = false;
  slider.SetValueWithoutNotify(HardFishQTE::kStartValue / HardFishQTE::kFullValue);
  view._slider = gauge.GetComponent<engine::RectTransform>();
  view._valueSlider = &slider;
  view._fill = &fillImage;
}

// The round button that shows where to tap, its shadow blinking, and what to press.
GameObject& BuildTapButton(engine::Transform* parent) {
  GameObject& button = Element("TapButton", parent, {0.0f, 600.0f}, {kTapButtonSize, kTapButtonSize});
  auto* rect = button.GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  engine::Transform* self = &button.transform();
  GameObject& shadow = Picture("Shadow", self, {0.0f, -10.0f}, {kTapButtonSize + 60.0f, kTapButtonSize + 60.0f},
                               "dive_circle", {1.0f, 0.85f, 0.3f, 0.45f})
                           .gameObject();
  Picture("Face", self, {}, {kTapButtonSize, kTapButtonSize}, "dive_circle", {0.1f, 0.4f, 0.62f, 0.95f});
  Picture("Ring", self, {}, {kTapButtonSize, kTapButtonSize}, "dive_ring", {1.0f, 1.0f, 1.0f, 0.9f});
  Picture("Icon", self, {0.0f, 10.0f}, {120.0f, 120.0f}, "dive_duel_tap");
  engine::Text& tap = LocalizedLabel("Label", self, {0.0f, -kTapButtonSize * 0.5f - 40.0f}, {520.0f, 64.0f}, 52.0f,
                                     "dive_duel_tap");
  tap.raycastTarget = false;
  engine::Text& keys = LocalizedLabel("Keys", self, {0.0f, -kTapButtonSize * 0.5f - 95.0f}, {520.0f, 44.0f}, 32.0f,
                                      "dive_duel_keys");
  keys.raycastTarget = false;
  keys.SetColor({0.8f, 0.92f, 1.0f, 1.0f});
  return shadow;
}

}  // namespace

DiveDuel BuildDiveDuel(const DiveHarpoon& harpoon, const DivePlayer& player, engine::Transform* canvas) {
  DiveDuel duel;
  // The duel runs on an object of its own, so hiding the screen never stops it.
  auto& qte = engine::CreateGameObject("HardFishQTE").AddComponent<HardFishQTE>();
  duel.qte = &qte;
  GameObject& screen = Element("Duel", canvas, {}, {});
  Stretch(screen);
  duel.screen = &screen;

  GameObject& follow = Element("SliderParent", &screen.transform(), {}, {0.0f, 0.0f});
  GameObject& side = Element("SliderSide", &follow.transform(), {kGaugeDistance, 0.0f}, {0.0f, 0.0f});
  auto& view = screen.AddComponent<QTESLiderView>();
  view._playerMovement = player.movement;
  view._sliderParrent = follow.GetComponent<engine::RectTransform>();
  view._sliderRotation = side.GetComponent<engine::RectTransform>();
  view._winShare = qte._winTreshold / HardFishQTE::kFullValue;
  // Round the gauge: its flag on the side, the hooked fish above it.
  view._screenMargin = {kGaugeSize.x * 0.5f + 90.0f, kGaugeSize.y * 0.5f + 120.0f};
  engine::Image* fishIcon = nullptr;
  BuildGauge(&side.transform(), view, view._winShare, fishIcon);
  duel.slider = &view;

  GameObject& shadow = BuildTapButton(&screen.transform());
  duel.tap = &screen.AddComponent<QTETapButton>();
  screen.SetActive(false);

  qte._shadow = &shadow;

  engine::Ref<HardFishQTE> qteRef = &qte;
  engine::Ref<PlayerHarpoon> gun = harpoon.gun;
  engine::Ref<GameObject> screenRef = &screen;
  engine::Ref<QTESLiderView> viewRef = &view;
  engine::Ref<engine::Image> iconRef = fishIcon;
  gun->_fishEvents._onHardFishCame.Bind(qteRef, &HardFishQTE::StartQTE).Release();
  qte._events._onQTEStart.Bind(screenRef, [screenRef, viewRef, iconRef](const Fish& fish) {
    if (iconRef) iconRef->sprite = fish._fishView._prefab;
    if (viewRef) viewRef->OnValueChange(HardFishQTE::kStartValue / HardFishQTE::kFullValue);
    screenRef->SetActive(true);
  }).Release();
  qte._events._onValueChange.Bind(viewRef, &QTESLiderView::OnValueChange).Release();
  qte._events._onWin.Bind(gun, [gun, screenRef] {
    if (screenRef) screenRef->SetActive(false);
    gun->FinishHardFish(true);
  }).Release();
  qte._events._onLose.Bind(gun, [gun, screenRef] {
    if (screenRef) screenRef->SetActive(false);
    gun->FinishHardFish(false);
  }).Release();
  duel.tap->_onTap.Bind(qteRef, [qteRef] { qteRef->AddToValue(kTapAmount); }).Release();
  return duel;
}

}  // namespace game
