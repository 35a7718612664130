#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"
#include "shell/GameTime.h"

#include <string>

namespace game {

/// Shows the in-game date ("mon, 6.1") and phase ("morning") in the selected language,
/// following the clock and language changes.
class InGameTimeView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _dateText;
  engine::Ref<engine::Text> _timeText;

  /// "{day}, {month}.{day of month}": three letters of the translated day of the week,
  /// the numbers without leading zeros.
  static std::string DateText(const engine::DateTime& date);
  /// The translated phase name; empty when the table has no text for it.
  static std::string TimeText(GameTime time);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Render(const engine::DateTime& date, GameTime time);

  engine::Subscription _clock;
  engine::Subscription _language;
};

}  // namespace game
