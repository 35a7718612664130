#pragma once

#include "scenes/Catalogues.h"

namespace app {

/// A developer scene with the wallet and upgrade screens over a throw-away record
/// (the preference store is switched to memory first, so the player's saves are
/// never touched): the equipment panel and its icon, the not-enough panels and the
/// shop. Texts show their translation keys until the game installs its languages.
/// `catalogues` must outlive the scene.
void BuildScreensGallery(const game::Catalogues& catalogues);

}  // namespace app
