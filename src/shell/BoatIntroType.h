#pragma once

namespace game {

/// How the boat scene opens: straight on the spot, or driving over from the sushi bar.
enum class BoatIntroType { NoAnimation = 0, FromSushiToSpot = 1 };

}  // namespace game
