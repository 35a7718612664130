#pragma once

#include "dive/DiveKeyboard.h"
#include "dive/InfoPanelView.h"
#include "dive/JoystickControls.h"
#include "dive/JoystickView.h"
#include "dive/KnifeButton.h"
#include "dive/KnifeHoldButton.h"
#include "dive/TurboControl.h"
#include "dive/UIEffects.h"
#include "dive/WarningVignette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/DivePlayer.h"

namespace game {

/// The dive's screen: the floating joystick, the gauge panel, the use, hold, turbo and aim
/// controls, the key help, the warning vignette (depth or low oxygen) and the fade of the cut
/// scene, all bound to `player`.
struct DiveHud {
  engine::GameObject* canvas = nullptr;
  JoystickControls* joystick = nullptr;
  JoystickView* joystickView = nullptr;
  InfoPanelView* infoPanel = nullptr;
  KnifeButton* useButton = nullptr;
  /// Shown while a barrel or a fish to cut up is current.
  KnifeHoldButton* holdButton = nullptr;
  TurboControl* turbo = nullptr;
  engine::Button* aimButton = nullptr;
  /// Shown while aiming; the scene binds it to the gun.
  engine::Button* fireButton = nullptr;
  DiveKeyboard* keyboard = nullptr;
  UIEffects* effects = nullptr;
  /// The one vignette drawn: the depth warning or the low-oxygen pulse.
  WarningVignette* warning = nullptr;
  engine::GameObject* keyHelp = nullptr;
  engine::Image* fade = nullptr;
};

DiveHud BuildDiveHud(const DiveLevel& level, const DivePlayer& player);

}  // namespace game
