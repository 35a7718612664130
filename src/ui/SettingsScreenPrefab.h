#pragma once

#include "engine/core/Prefab.h"
#include "ui/SettingsApp.h"

namespace game {

/// The settings screen over the scene: sound and music sliders, the language carousel,
/// the graphics list, the frame-rate buttons, the frame-counter toggle and a close
/// button. Build it inactive under a canvas and activate it to open it.
engine::Prefab<SettingsApp> SettingsScreenPrefab();

/// A canvas kept across scene loads with the frame counter in its bottom-left corner.
/// Call once at boot, with the Runtime up.
void InstallFPSCounter();

}  // namespace game
