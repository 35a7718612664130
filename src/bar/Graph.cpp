/*
 * Rebuilds a bar chart as children of its own rectangle on each draw. Old children go first, then
 * the bars are laid out from the rectangle's size, the margins and the values. Each bar is a
 * sliced image that carries its texts as children, so they are placed relative to the bar.
 */
#include "bar/Graph.h"

#include "bar/SushiResultRules.h"
#include "ui/ScreenElements.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

void StyleText(engine::Text& text, const Graph& graph) {
  text.font = graph._font;
  text.alignment = engine::Alignment::Center;
  if (graph._textSize < 0.0f) {
    text.enableAutoSizing = true;
  } else {
    text.fontSize = graph._textSize;
  }
}

}  // namespace

void Graph::DrawSquareGraph(const std::vector<float>& points, const std::vector<std::string>& labels) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  // Without a rectangle there is no area to lay out in, so the existing children stay as they are.
  if (!rect) return;
  while (transform().childCount() > 0) {
    engine::GameObject& old = transform().GetChild(0).gameObject();
    // Detaching lowers the child count at once, so the loop ends even if the destruction itself
    // takes effect later.
    old.transform().SetParent(nullptr);
    engine::Destroy(old);
  }
  const engine::Rect area = rect->rect();
  GraphFrame frame{area.width, area.height, _offset.left, _offset.right, _offset.top, _offset.bottom,
                   _spacing,   _maxPoints,  _direction};
  // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge count.
  // With 10 points and a limit of 7, the first 7 are drawn.
  const std::size_t count = std::min(points.size(), static_cast<std::size_t>(std::max(_maxPoints, 0)));
  const std::vector<GraphBar> bars = LayoutSquareGraph(frame, {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count)});
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const GraphBar& bar = bars[i];
    engine::GameObject& pole = Element(fmt::format("Bar{}", i), &transform(), bar.position, bar.size);
    auto& image = pole.AddComponent<engine::Image>();
    image.sprite = _pole;
    image.type = engine::ImageType::Sliced;
    image.SetColor(_gradient.Evaluate(bar.colorTime));
    const engine::Vector2 textSize{bar.size.x, bar.size.x / 2.0f};
    if (_showLabels) {
      // For a bar 100 high and an offset of 20, the value sits at y = 70 and the label at y = -70.
      engine::Text& value = Label("Value", &pole.transform(), {0.0f, bar.size.y / 2.0f + _textOffset}, textSize, 30.0f);
      StyleText(value, *this);
      value.SetText(fmt::format("{}", static_cast<long long>(std::lround(points[i]))));
    }
    if (i < labels.size()) {
      engine::Text& label =
          Label("Label", &pole.transform(), {0.0f, -bar.size.y / 2.0f - _textOffset}, textSize, 30.0f);
      StyleText(label, *this);
      label.SetText(labels[i]);
    }
  }
}

}  // namespace game
