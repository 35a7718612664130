/*
 * Decides which submarines the chooser offers and how its position wraps. The functions work on
 * plain values and keep no state, so equal input gives equal results.
 */
#include "dive/SubmarineOffers.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The first submarines are always within reach of a video, however deep the suit goes.
constexpr std::int32_t kAlwaysReachableBelowId = 3;

}  // namespace

std::vector<std::size_t> OfferSubmarines(const std::vector<SubmarineSpot>& spots,
                                         const std::vector<std::int32_t>& unlocked, bool includeVideo,
                                         float surfaceLevel, float ratedDepth, int additional) {
  std::vector<std::size_t> offers;
  std::vector<std::size_t> locked;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const bool open = std::find(unlocked.begin(), unlocked.end(), spots[i].id) != unlocked.end();
    (open ? offers : locked).push_back(i);
  }
  if (!includeVideo) return offers;
  // The stable sort keeps scene order for submarines equally far from y = 0.
  std::stable_sort(locked.begin(), locked.end(),
                   [&spots](std::size_t a, std::size_t b) { return std::abs(spots[a].y) < std::abs(spots[b].y); });
  for (std::size_t i : locked) {
    if (additional <= 0) break;
    // With the surface at 8 and a rated depth of 20, y = -11 is 19 away and within reach, while y
    // = -12 is exactly 20 away and is not. An unreachable one uses up none of the additional
    // places.
    const bool reachable = std::abs(surfaceLevel - spots[i].y) < ratedDepth || spots[i].id < kAlwaysReachableBelowId;
    if (!reachable) continue;
    offers.push_back(i);
    --additional;
  }
  return offers;
}

int NextOffer(int index, int count, bool startingPoint) {
  return index + 1 < count ? index + 1 : (startingPoint ? -1 : 0);
}

int PrevOffer(int index, int count, bool startingPoint) {
  const int lowest = startingPoint ? -1 : 0;
  // With no offers, count - 1 gives -1, the position without an offer.
  return index - 1 < lowest ? count - 1 : index - 1;
}

}  // namespace game
