/*
 * Enabling the panel builds one plate per language, and disabling it destroys them. Arrows and
 * taps meet in ChangeLanguage, which stores the selection and then has Animate slide the plates to
 * the spans that PlateAnchors gives. The selected language is kept in Localization, not here, so
 * the carousel reads it afresh for each move.
 */
#include "ui/LanguagePanel.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

#include <fmt/format.h>

namespace game {

// The selection is moved by a whole round when it and the plate lie near opposite ends of the
// list. With 12 languages and 0 selected, plate 11 compares with 12, so d = -1 and it sits just
// left of the middle. With 11 selected, plate 0 compares with -1, so d = 1 and it sits just right.
std::pair<float, float> LanguagePanel::PlateAnchors(int plate, int selected, int count) {
  int shifted = selected;
  if (selected >= 0 && selected <= 4 && plate >= count - 4) shifted = selected + count;
  if (selected >= count - 4 && plate >= 0 && plate <= 4) shifted -= count;
  const int d = plate - shifted;
  if (d < -2) return {0.05f, 0.05f};
  if (d > 2) return {0.95f, 0.95f};
  static constexpr std::pair<float, float> kNear[] = {
      {0.08f, 0.20f}, {0.22f, 0.38f}, {0.40f, 0.60f}, {0.62f, 0.78f}, {0.80f, 0.92f}};
  // Here d is -2..2, so the index is 0..4; the selected plate has d = 0 and gets 0.40 to 0.60.
  return kNear[d + 2];
}

void LanguagePanel::OnEnable() {
  if (!_parent) return;
  const int count = engine::Localization::LanguagesCount();
  for (int i = 0; i < count; ++i) {
    engine::GameObject& plate = engine::CreateUIObject(fmt::format("flag {0}", i), &_parent->transform());
    auto& image = plate.AddComponent<engine::Image>();
    // A language beyond the end of the sprite list still gets a plate that can be tapped.
    if (static_cast<std::size_t>(i) < _flagSprites.size()) image.sprite = _flagSprites[static_cast<std::size_t>(i)];
    image.preserveAspect = true;
    auto& button = plate.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    engine::Ref<LanguagePanel> self = this;
    button.onClick.Bind(self, [self, i] { self->ChangeLanguage(i); }).Release();
    _flags.emplace_back(&plate);
  }
  Animate();
}

void LanguagePanel::OnDisable() {
  _animation.Kill();
  for (const auto& flag : _flags) {
    if (flag) engine::Destroy(*flag);
  }
  _flags = {};
}

void LanguagePanel::PrevLanguage() {
  const int count = engine::Localization::LanguagesCount();
  // Without languages, stepping back from 0 would select -1.
  if (count == 0) return;
  const int selected = engine::Localization::SelectedLanguage();
  ChangeLanguage(selected == 0 ? count - 1 : selected - 1);
}

void LanguagePanel::NextLanguage() {
  const int count = engine::Localization::LanguagesCount();
  if (count == 0) return;
  const int selected = engine::Localization::SelectedLanguage();
  ChangeLanguage(selected == count - 1 ? 0 : selected + 1);
}

void LanguagePanel::ChangeLanguage(int language) {
  engine::Log::Info("Moving to language {0}", language);
  // Must come before Animate, which reads the selection back from Localization.
  engine::Localization::SetLanguage(language);
  Animate();
}

void LanguagePanel::Animate() {
  // Ends a move still running, so quick taps do not leave two sequences driving the same anchors.
  _animation.Kill();
  _animation = engine::Tweens::NewSequence();
  // Counts plates rather than languages, so a language change while the panel has no plates moves
  // nothing.
  const int count = static_cast<int>(_flags.size());
  const int selected = engine::Localization::SelectedLanguage();
  for (int i = 0; i < count; ++i) {
    if (!_flags[static_cast<std::size_t>(i)]) continue;
    auto* rect = _flags[static_cast<std::size_t>(i)]->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const auto [minX, maxX] = PlateAnchors(i, selected, count);
    // Height and centre are fixed; the anchors alone set the width and place.
    rect->SetSizeDelta({0.0f, kPlateHeight});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    _animation.Join(engine::UITweens::AnchorMin(*rect, {minX, 0.5f}, kMoveSeconds));
    _animation.Join(engine::UITweens::AnchorMax(*rect, {maxX, 0.5f}, kMoveSeconds));
  }
  _animation.SetUpdate(true).SetLink(*this);
}

}  // namespace game
