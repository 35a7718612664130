/*
 * Writes the repeated phrases once at start, then moves the tape every late update to the screen
 * height of the rated depth. The height is worked out afresh each time, so it follows both the
 * camera and a changed depth rating.
 */
#include "dive/MaxDepthMarker.h"

#include "dive/DiveStats.h"
#include "engine/media/Camera.h"
#include "ui/LabelLocalization.h"

namespace game {

// With the surface at 8 and a rated depth of 30, the marker lies at y = -22.
float MaxDepthMarker::MarkerHeight() const { return _surfaceLevel - RatedDepth(); }

std::string MaxDepthMarker::Tape(const std::string& phrase) {
  std::string tape;
  for (int i = 0; i < kRepeats; ++i) {
    if (i > 0) tape += " | ";
    tape += phrase;
  }
  return tape;
}

std::string MaxDepthMarker::EchoTape(const std::string& phrase) { return Tape(phrase) + " |"; }

void MaxDepthMarker::Start() {
  const std::string limit = LabelLocalization::Translate("max_depth");
  const std::string upgrade = LabelLocalization::Translate("upgrade_diving_suit");
  if (_text) _text->SetText(Tape(limit));
  if (_text2) _text2->SetText(Tape(upgrade));
  if (_textEcho) _textEcho->SetText(EchoTape(limit));
  if (_text2Echo) _text2Echo->SetText(EchoTape(upgrade));
}

void MaxDepthMarker::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (!_textObject || !_player || !camera) return;
  const engine::Vector3 diver = _player->position();
  const engine::Vector3 viewport = camera->WorldToViewportPoint({diver.x, MarkerHeight(), 0.0f});
  auto* canvas = dynamic_cast<engine::RectTransform*>(_textObject->parent());
  // Viewport y runs from 0 at the bottom to 1 at the top, so 0.25 on a canvas 1920 high gives 480.
  const float height = canvas ? canvas->rect().height : 1920.0f;
  // Behind the camera it would come back mirrored: park it below the screen instead.
  const float y = viewport.z > 0.0f ? viewport.y * height : -height;
  _textObject->SetAnchoredPosition({0.0f, y});
}

}  // namespace game
