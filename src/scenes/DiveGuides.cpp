#include "scenes/DiveGuides.h"

#include "engine/core/GameObject.h"
#include "engine/media/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/MenuWidgets.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

const Color kWarning{1.0f, 0.84f, 0.25f, 0.9f};
// Room for ten phrases of the longest translation on each side of the middle.
constexpr float kHalfWidth = 6000.0f;

MaxDepthMarker& BuildMarker(engine::Transform& canvas, const DivePlayer& player) {
  GameObject& tape = widgets::Element("MaxDepthMarker", canvas, {0.5f, 0.0f}, {}, {8000.0f, 110.0f});
  // Under the controls and gauges.
  tape.transform().SetAsFirstSibling();
  auto& rect = *tape.GetComponent<engine::RectTransform>();
  rect.SetPivot({0.5f, 0.5f});
  auto& line = widgets::Element("Line", tape.transform(), {0.5f, 0.5f}, {}, {8000.0f, 6.0f}).AddComponent<engine::Image>();
  line.SetColor(kWarning);
  line.raycastTarget = false;
  auto& marker = tape.AddComponent<MaxDepthMarker>();
  // Each line is two halves that meet in the middle: the right one starts there, the left one
  // ends there with the bar between them, so no text has to be measured to join them.
  auto half = [&tape](const char* name, bool left, float y, float fontSize, Color color) -> engine::Text& {
    const float space = fontSize * 0.15f;
    engine::Text& text = widgets::Label(name, tape.transform(), {0.5f, 0.5f}, {left ? -space : space, y},
                                        {kHalfWidth, fontSize + 12.0f}, "", fontSize,
                                        left ? engine::Alignment::Right : engine::Alignment::Left);
    text.gameObject().GetComponent<engine::RectTransform>()->SetPivot({left ? 1.0f : 0.0f, 0.5f});
    text.SetColor(color);
    return text;
  };
  const Color hint{1.0f, 1.0f, 1.0f, 0.7f};
  marker._text = &half("Text", false, 28.0f, 32.0f, kWarning);
  marker._textEcho = &half("TextEcho", true, 28.0f, 32.0f, kWarning);
  marker._text2 = &half("Text2", false, -26.0f, 26.0f, hint);
  marker._text2Echo = &half("Text2Echo", true, -26.0f, 26.0f, hint);
  marker._player = &player.root->transform();
  marker._textObject = &rect;
  return marker;
}

Compas& BuildCompass(engine::Transform& canvas, const DivePlayer& player) {
  GameObject& badge = widgets::Element("Compass", canvas, {1.0f, 1.0f}, {-40.0f, -190.0f}, {250.0f, 110.0f});
  auto& back = badge.AddComponent<engine::Image>();
  back.sprite = "ui_rounded";
  back.SetColor(Color{0.02f, 0.1f, 0.18f, 0.75f});
  back.raycastTarget = false;
  auto& icon = widgets::Element("Icon", badge.transform(), {0.0f, 0.5f}, {15.0f, 0.0f}, {80.0f, 80.0f})
                   .AddComponent<engine::Image>();
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  engine::Text& distance =
      widgets::Label("Distance", badge.transform(), {1.0f, 0.5f}, {-15.0f, 0.0f}, {140.0f, 70.0f}, "", 40.0f,
                     engine::Alignment::Right);
  distance.raycastTarget = false;

  // A wedge along the arrow's x axis, narrowing towards the target.
  GameObject& arrow = engine::CreateGameObject("CompassArrow");
  auto& wedge = arrow.AddComponent<engine::LineRenderer>();
  wedge.useWorldSpace = false;
  const engine::Vector3 ends[] = {{-0.35f, 0.0f, 0.0f}, {0.35f, 0.0f, 0.0f}};
  wedge.SetPositions(ends);
  wedge.startWidth = 0.42f;
  wedge.endWidth = 0.02f;
  wedge.startColor = Color{1.0f, 0.55f, 0.2f, 0.95f};
  wedge.endColor = Color{1.0f, 0.84f, 0.25f, 0.95f};
  wedge.sortingOrder = 30;  // over the diver

  // The compass itself lives on an object that is never hidden, so it keeps choosing.
  GameObject& holder = engine::CreateGameObject("Compas");
  auto& compass = holder.AddComponent<Compas>();
  compass._player = player.presenter;
  compass._parrent = &arrow.transform();
  compass._view = &badge;
  compass._icon = &icon;
  compass._distanceText = &distance;
  badge.SetActive(false);
  arrow.SetActive(false);
  return compass;
}

}  // namespace

DiveGuides BuildDiveGuides(engine::Transform& canvas, const DivePlayer& player) {
  DiveGuides guides;
  guides.marker = &BuildMarker(canvas, player);
  guides.compass = &BuildCompass(canvas, player);
  return guides;
}

}  // namespace game
