#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Makes the Text of its object show the translation of `key` in the selected
/// language, and follow language changes. Without a key it takes the label's own
/// authored text as the key ("Start Game!" -> "start_game").
class LocalizedTMPro : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  std::string key;
  /// Derive the key again from the label's text every time it is enabled.
  bool resetKeyOnEnable = false;

  /// Every run of white space becomes "_", ".", "!" and "+" go, lower case.
  static std::string KeyFromText(std::string_view text);
  /// The rule for a label localized before it woke: only "." goes.
  static std::string ShortKeyFromText(std::string_view text);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Shows the translation of `newKey` (when given, it becomes the key) or of the key.
  void Localize(std::optional<std::string> newKey = std::nullopt);

 private:
  bool _taken = false;
  engine::Subscription _languageChange;
};

}  // namespace game
