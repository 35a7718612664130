/*
 * Shows a loot item in one of two modes on the same object: Setup shows the flat picture with its
 * amount, while SetupHat hides those and starts the spin. Both set _spinning, so Update turns only
 * hats.
 */
#include "rewards/ChestLootView.h"

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void ChestLootView::Setup(const std::string& sprite, std::int32_t amount, bool effects, float scale) {
  if (_image) {
    _image->gameObject().SetActive(!sprite.empty());
    _image->sprite = sprite;
  }
  if (_hat) _hat->gameObject().SetActive(false);
  if (_text) {
    _text->gameObject().SetActive(true);
    _text->SetText(fmt::format("x{}", amount));
  }
  if (_effects) _effects->SetActive(effects);
  transform().SetLocalScale(engine::Vector3(scale, scale, 1.0f));
  _spinning = false;
}

void ChestLootView::SetupHat(const std::string& sprite) {
  if (_image) _image->gameObject().SetActive(false);
  if (_text) _text->gameObject().SetActive(false);
  if (_effects) _effects->SetActive(true);
  if (_hat) {
    _hat->gameObject().SetActive(!sprite.empty());
    _hat->sprite = sprite;
  }
  _spinning = true;
}

float ChestLootView::TurnAngle(float sweptDegrees) {
  // A full swing takes 4 * kMaxTurn = 200 degrees of sweep. The angle rises to 50, falls to -50 at
  // 150 and climbs back: 30 gives 30, 80 gives 20, 170 gives -30.
  const float phase = std::fmod(std::fabs(sweptDegrees), 4.0f * kMaxTurn);
  if (phase < kMaxTurn) return phase;
  if (phase < 3.0f * kMaxTurn) return 2.0f * kMaxTurn - phase;
  return phase - 4.0f * kMaxTurn;
}

// Unscaled: the chest screen pauses the game while it shows the loot.
void ChestLootView::Update() {
  if (!_spinning || !_hat) return;
  _angle += kSpinSpeed * engine::Time::unscaledDeltaTime();
  _hat->transform().SetLocalEulerAngles(engine::Vector3(0.0f, TurnAngle(_angle), 0.0f));
}

}  // namespace game
