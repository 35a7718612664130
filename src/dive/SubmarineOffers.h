#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

/// A submarine as the chooser's rules see it.
struct SubmarineSpot {
  std::int32_t id = 0;
  /// World y of the submarine.
  float y = 0.0f;
};

/// Which submarines the chooser offers, as indices into `spots` (scene order): the
/// unlocked ones in scene order; then, with `includeVideo`, at most `additional` locked
/// ones within reach (|surface − y| below the suit's rated depth, or an id under 3),
/// nearest to y = 0 first. Those are ridden for a rewarded video.
std::vector<std::size_t> OfferSubmarines(const std::vector<SubmarineSpot>& spots,
                                         const std::vector<std::int32_t>& unlocked, bool includeVideo,
                                         float surfaceLevel, float ratedDepth, int additional);

/// The chooser's next position among `count` offers: after the last it wraps to −1 (stay
/// where the player is) when choosing the dive's starting point, else to 0.
int NextOffer(int index, int count, bool startingPoint);
/// The previous position: below −1 (starting point) or 0 it wraps to the last offer.
int PrevOffer(int index, int count, bool startingPoint);

}  // namespace game
