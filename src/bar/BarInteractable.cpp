/*
 * Passes the highlight state on to _onHighlight, whichever player caused it.
 */
#include "bar/BarInteractable.h"

#include "engine/core/GameObject.h"

namespace game {

void BarInteractable::Highlight(bool highlight, PlayerInteraction& /*player*/) { _onHighlight(highlight); }

}  // namespace game
