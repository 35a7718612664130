#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

/// The language picker: a carousel of flags, the selected one widest in the middle,
/// two smaller ones each side, the rest shrunk to the edges. Tapping a flag, or the
/// arrows bound to PrevLanguage and NextLanguage, selects that language.
class LanguagePanel : public engine::Behaviour {
 public:
  static constexpr float kPlateHeight = 200.0f;
  static constexpr float kMoveSeconds = 0.5f;

  /// One flag sprite per language, in language order.
  std::vector<std::string> _flagSprites;
  /// Holds the flag plates.
  engine::Ref<engine::RectTransform> _parent;

  /// Horizontal anchors (min x, max x, as fractions of the container's width) of plate
  /// `plate` when `selected` of `count` languages is selected; wraps around so the last
  /// languages sit left of the first ones.
  static std::pair<float, float> PlateAnchors(int plate, int selected, int count);

  void OnEnable() override;
  void OnDisable() override;

  void PrevLanguage();
  void NextLanguage();
  void ChangeLanguage(int language);

  const std::vector<engine::Ref<engine::GameObject>>& Flags() const { return _flags; }

 private:
  void Animate();

  std::vector<engine::Ref<engine::GameObject>> _flags;
  engine::Sequence _animation;
};

}  // namespace game
