#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

/// Tells the player what happened to the saves, over every scene: a notice (with an OK
/// button) when a damaged store was moved aside at start, and a banner that lets taps
/// through while saving fails, gone after the next good save. Kept across scene loads.
class SaveStatusView : public engine::Behaviour {
 public:
  /// The banner shown while saves fail.
  engine::Ref<engine::GameObject> _banner;
  engine::Ref<engine::Text> _bannerText;
  /// Whether the latest save failed, and why; the preference store's by default.
  std::function<bool()> _savesFailing;
  std::function<std::optional<std::string>()> _saveError;

  /// Builds the view (and the notice, when `openProblem` is set) kept across scene loads.
  static SaveStatusView& Create(const std::optional<std::string>& openProblem);

  void Update() override;
};

}  // namespace game
